#include "script_rules.h"

#include <cctype>
#include <cstddef>
#include <set>

namespace {

constexpr std::size_t LINE_LIMIT = 254;

std::vector<std::string> split_lines(const std::string& script) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = script.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(script.substr(start, end - start));
    lines.push_back(script.substr(start));
    return lines;
}

std::string folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool starts_with(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The quoted strings of a line, as written.
std::vector<std::string> quoted_strings(const std::string& line) {
    std::vector<std::string> strings;
    for (std::size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open)) {
        std::size_t close = line.find('"', open + 1);
        if (close == std::string::npos) break;
        strings.push_back(line.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return strings;
}

// What the terminal program makes of a quoted string: "^^" a caret, "^X"
// the control character, "$$" a dollar.
std::string sent_text(const std::string& string) {
    std::string out;
    for (std::size_t i = 0; i < string.size(); ++i) {
        char c = string[i];
        if ((c == '^' || c == '$') && i + 1 < string.size()) {
            char next = string[++i];
            out += c == '^' && next != '^' ? static_cast<char>(next & 0x1F) : next;
        } else {
            out += c;
        }
    }
    return out;
}

std::string last_word(const std::string& line) {
    std::size_t blank = line.rfind(' ');
    return blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

class Checker {
public:
    std::vector<std::string> faults;

    void check(const std::string& line, std::size_t number, bool ended) {
        number_ = number;
        if (!ended && line.empty()) return;  // nothing after the last line end
        check_bytes(line);
        if (starts_with(line, ";")) {
            block_sent_.clear();
            return;
        }
        check_strings(line);
        check_transfer_path(line);
        check_labels(line);
        check_traps(line);
    }

    void check_jumps() {
        for (const auto& jump : jumps_)
            if (labels_.count(jump.first) == 0)
                faults.push_back("line " + std::to_string(jump.second) + ": goes to " + jump.first +
                                 ", which is not defined");
    }

private:
    void fault(const std::string& what) { faults.push_back("line " + std::to_string(number_) + ": " + what); }

    void check_bytes(const std::string& line) {
        if (line.size() > LINE_LIMIT) fault(std::to_string(line.size()) + " characters");
        if (line.find_first_of("\r\n") != std::string::npos) fault("a CR or LF that does not end the line");
        std::size_t quotes = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            quotes += line[i] == '"';
            if (line[i] == '$') {
                if (i + 1 < line.size() && line[i + 1] == '$')
                    ++i;
                else
                    fault("a lone $");
            }
        }
        if (quotes % 2 != 0) fault("a double quote that is not closed");
    }

    void check_strings(const std::string& line) {
        for (const std::string& string : quoted_strings(line)) {
            for (std::size_t i = 0; i < string.size(); ++i) {
                if (string[i] != '^') continue;
                char next = i + 1 < string.size() ? string[i + 1] : '\0';
                if (next != '^' && !std::isalpha(static_cast<unsigned char>(next)))
                    fault("a ^ before neither a letter nor ^");
                ++i;
            }
        }
    }

    // The path word of a transfer line is read before any string: a "^"
    // there becomes a control character, and a quote, ";" or "$" at its
    // start makes it a string, a comment or a variable.
    void check_transfer_path(const std::string& line) {
        static const char* const transfers[] = {"DOWNLOAD ", "DOWNLD ", "UPLOAD ", "UPLD "};
        for (const char* transfer : transfers) {
            if (!starts_with(line, transfer)) continue;
            const std::size_t protocol_end = line.find(' ', std::string(transfer).size());
            const std::string path = protocol_end == std::string::npos ? "" : line.substr(protocol_end + 1);
            if (path.find_first_of("^, \t") != std::string::npos)
                fault("a transfer path with ^, a comma or a blank");
            if (path.empty() || std::string("'\";$").find(path[0]) != std::string::npos)
                fault("a transfer path that is not read as a plain word");
        }
    }

    void check_labels(const std::string& line) {
        if (!line.empty() && line.back() == ':' && line.find(' ') == std::string::npos) {
            if (!labels_.insert(line.substr(0, line.size() - 1)).second)
                fault("label " + line + " defined again");
        } else if (starts_with(line, "TIMEOUT ") || (starts_with(line, "WHEN \"") && line.back() != '"')) {
            jumps_.push_back({last_word(line), number_});
        }
    }

    void check_traps(const std::string& line) {
        std::vector<std::string> strings = quoted_strings(line);
        if (line == "WHEN") {
            traps_.clear();
        } else if (starts_with(line, "WHEN \"") && !strings.empty()) {
            traps_.push_back(sent_text(strings[0]));
        } else if (starts_with(line, "SEND \"") && !strings.empty()) {
            block_sent_ += folded(sent_text(strings[0])) + '\n';
        } else if (starts_with(line, "WAITFOR ")) {
            for (const std::string& trap : traps_)
                if (block_sent_.find(folded(trap)) != std::string::npos)
                    fault("trap \"" + trap + "\" armed while the block's own echo holds it");
        }
    }

    std::size_t number_ = 0;
    std::set<std::string> labels_;
    std::vector<std::pair<std::string, std::size_t>> jumps_;
    std::vector<std::string> traps_;
    std::string block_sent_;
};

}  // namespace

std::vector<std::string> script_rule_faults(const std::string& script) {
    std::vector<std::string> lines = split_lines(script);
    Checker checker;
    for (std::size_t i = 0; i < lines.size(); ++i) checker.check(lines[i], i + 1, i + 1 < lines.size());
    checker.check_jumps();
    return checker.faults;
}

bool is_transfer_script(const std::string& text) {
    return starts_with(text, "\r\n;***** QModem Script file produced by LISTMULE");
}
