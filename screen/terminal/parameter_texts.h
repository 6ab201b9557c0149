// The text of a capability with its parameters put in, made once and kept:
// an update asks for the same few moves and colours again and again, and
// making one costs far more than sending it.
#pragma once
#include <climits>
#include <cstddef>
#include <string>
#include <unordered_map>

class ParameterTexts {
public:
    static constexpr int NONE = INT_MIN;  // as `second`: the capability takes one parameter

    // `sequence` is one capability of a description that outlives the kept
    // texts; they are found again by its address.
    const std::string& of(const std::string& sequence, int first, int second = NONE);

private:
    struct Key {
        const std::string* sequence;
        int first, second;
        bool operator==(const Key& other) const {
            return sequence == other.sequence && first == other.first && second == other.second;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.sequence) ^ (std::size_t(unsigned(key.first)) << 16) ^
                   std::size_t(unsigned(key.second));
        }
    };
    std::unordered_map<Key, std::string, KeyHash> made_;
};
