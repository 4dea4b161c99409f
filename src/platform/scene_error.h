#pragma once
// The one error a broken scene or catalogue file raises: "file:line: what" ("file: what"
// when the problem is the file as a whole, line 0).
#include <stdexcept>
#include <string>

namespace dt {

class SceneError : public std::runtime_error {
public:
    SceneError(std::string file, int line, const std::string& what)
        : std::runtime_error(message(file, line, what)), file_(std::move(file)), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }
private:
    static std::string message(const std::string& file, int line, const std::string& what) {
        std::string m = file;
        if (line > 0) {
            m += ':';
            m += std::to_string(line);
        }
        m += ": ";
        m += what;
        return m;
    }
    std::string file_;
    int line_;
};

}  // namespace dt
