#pragma once

#include <string>
#include <utility>

// What a loader or reader answers: success, or the message that says what
// went wrong. The message is for a person; the layer that talks to the user
// (the document, the shell, the tool) decides whether it becomes a box, a
// line on standard error or a trace line.
class [[nodiscard]] CResult {
public:
    static CResult Ok() { return CResult(); }
    static CResult Failure(std::string message) { return CResult(std::move(message)); }

    bool IsOk() const { return ok; }
    explicit operator bool() const { return ok; }
    // Empty for success.
    const std::string& Message() const { return message; }

    // The same failure with a prefix naming where it happened ("map\\x.tbl: ").
    CResult Within(const std::string& where) const { return ok ? *this : Failure(where + ": " + message); }

private:
    CResult() = default;
    explicit CResult(std::string why) : ok(false), message(std::move(why)) {}

    bool ok = true;
    std::string message;
};
