/*
 * A recursive descent parser that builds nothing: each grammar rule is a method that moves one
 * shared cursor over the text and returns whether its part matched. problemIn() makes a fresh
 * Checker for each text; value() picks the rule from the next character, and arrays and objects
 * come back to value() through sequence(). A false result travels straight up to problem(), which
 * hands out the message recorded at the innermost failure.
 */
#pragma once
// Whether a text is one JSON value (RFC 8259), checked by a parser of the tests' own, so that
// a report's JSON is judged by the grammar and not by the code that wrote it. Says where the
// text first leaves the grammar.
#include <cstddef>
#include <string>

namespace json_check {

class Checker {
public:
    explicit Checker(const std::string& text) : text_(text) {}

    // Empty when the text is one value between optional white space; else where and why not.
    std::string problem() {
        // Nothing resets the cursor or the message, so a Checker is good for one call.
        space();
        if (!value()) return failure_;
        space();
        if (at_ != text_.size()) fail("text after the value");
        return failure_;
    }

private:
    // A reference, not a copy: the text must outlive the Checker.
    const std::string& text_;
    size_t at_ = 0;
    std::string failure_;

    // The result is false in every case, so a rule can fail and return in one statement; a later
    // call does not replace the first message.
    bool fail(const char* why) {
        if (failure_.empty()) failure_ = std::string(why) + " at byte " + std::to_string(at_);
        return false;
    }
    bool more() const { return at_ < text_.size(); }
    // The '\0' given at the end equals no character the rules ask for, so they can look ahead
    // without a bounds check of their own.
    char peek() const { return more() ? text_[at_] : '\0'; }
    bool take(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    void space() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
    }
    bool word(const char* w) {
        for (; *w; ++w)
            if (!take(*w)) return fail("a misspelt true, false or null");
        return true;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
    bool digits() {
        if (!isDigit(peek())) return fail("a digit expected");
        while (isDigit(peek())) ++at_;
        return true;
    }
    bool number() {
        take('-');
        // A leading 0 ends the integer part: in [01] the number stops after the 0, and sequence()
        // then finds the 1 where a comma or the bracket must be.
        if (!take('0') && !digits()) return false;
        if (take('.') && !digits()) return false;
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        return true;
    }
    bool string() {
        if (!take('"')) return fail("a string expected");
        for (;;) {
            if (!more()) return fail("a string without its closing quote");
            // Unsigned, because where char is signed the bytes from 0x80 up would be negative and
            // count as control characters. Such bytes pass without a check of their encoding.
            const unsigned char c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return fail("a control character inside a string");
            if (c != '\\') continue;
            const char e = peek();
            ++at_;
            if (e == 'u') {
                for (int k = 0; k < 4; ++k, ++at_)
                    if (!isHex(peek())) return fail("a \\u escape without four hex digits");
            } else if (std::string("\"\\/bfnrt").find(e) == std::string::npos || e == '\0') {
                // Back to the character after the backslash, so that the position names it:
                // {"name":"C:\maps"} fails at byte 12, the m.
                --at_;
                return fail("an escape JSON does not have");
            }
        }
    }
    template <typename Item>
    bool sequence(char close, Item item) {
        space();
        // Only here may the list close without an item. After a comma an item must follow, so
        // ["units",] fails at byte 9, the bracket.
        if (take(close)) return true;
        for (;;) {
            space();
            if (!item()) return false;
            space();
            if (take(close)) return true;
            if (!take(',')) return fail("a comma or the end of a list expected");
        }
    }
    bool value() {
        switch (peek()) {
            case '{':
                ++at_;
                return sequence('}', [this] {
                    if (!string()) return false;
                    space();
                    if (!take(':')) return fail("a colon expected after a key");
                    space();
                    return value();
                });
            case '[': ++at_; return sequence(']', [this] { return value(); });
            case '"': return string();
            case 't': return word("true");
            case 'f': return word("false");
            case 'n': return word("null");
            default:
                if (peek() == '-' || isDigit(peek())) return number();
                return fail("a value expected");
        }
    }
};

// Empty when text is valid JSON; else where and why it is not.
inline std::string problemIn(const std::string& text) {
    return Checker(text).problem();
}

}  // namespace json_check
