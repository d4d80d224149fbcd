#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace orvane {

// One entry of the square table, or one of the two cell numbers of the last
// move: nothing stored yet, a whole number, or a text. A number and a text of
// the same digits are different values; the journal writes them differently.
class CellValue {
public:
    CellValue() = default;  // unset
    static CellValue fromNumber(std::int64_t n) { return CellValue(Kind{n}); }
    static CellValue fromText(std::string s) { return CellValue(Kind{std::move(s)}); }

    bool isUnset() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isNumber() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool isText() const { return std::holds_alternative<std::string>(m_value); }

    // Precondition: isNumber() / isText().
    std::int64_t asNumber() const { return std::get<std::int64_t>(m_value); }
    const std::string& asText() const { return std::get<std::string>(m_value); }

    // The value as a number wherever one is needed: unset counts as 0, a text
    // of digits as its number, any other text as 0.
    std::int64_t numberOrZero() const;
    // The value as a name wherever one is needed: unset counts as the empty
    // name, a number as its decimal digits.
    std::string textOrEmpty() const;

    friend bool operator==(const CellValue&, const CellValue&) = default;

private:
    using Kind = std::variant<std::monostate, std::int64_t, std::string>;
    explicit CellValue(Kind v) : m_value(std::move(v)) {}
    Kind m_value;
};

// The cell number a value stands for when it picks a table entry or a cell:
// unset gives 0, a number gives itself.
int cellIndexOf(const CellValue& value);

// "Signed text form": one sign character (a space, or "-" for a negative
// number) followed by the decimal digits. Used by the trace texts and, with one
// space behind it, by the journal.
std::string signedText(std::int64_t n);

// Parses a whole number written in decimal with an optional sign, nothing else.
// Used by the journal reader to tell numbers from texts.
bool parseWholeNumber(const std::string& text, std::int64_t& out);

}  // namespace orvane
