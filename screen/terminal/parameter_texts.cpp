// Capabilities with their parameters, each made by tiparm once.
#include "screen/terminal/parameter_texts.h"

#include "screen/terminal/terminal_capabilities.h"

const std::string& ParameterTexts::of(const std::string& sequence, int first, int second) {
    auto found = made_.find({&sequence, first, second});
    if (found != made_.end()) return found->second;
    std::string text =
        second == NONE ? with_parameters(sequence, first) : with_parameters(sequence, first, second);
    return made_.emplace(Key{&sequence, first, second}, std::move(text)).first->second;
}
