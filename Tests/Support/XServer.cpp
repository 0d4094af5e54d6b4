#include "Support/XServer.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "Support/Eventually.h"

namespace test {

XServer::XServer()
    : process_({XVFB, "-displayfd", "1", "-screen", "0", "1280x1000x24", "-nolisten", "tcp"},
               {"PATH=/usr/bin:/bin"}) {}

// The server prints its number on a line of its own, perhaps after warnings, when it is ready.
const std::string& XServer::name() {
    eventually([this] {
        std::istringstream output(process_.output());
        for (std::string line; name_.empty() && std::getline(output, line) && !output.eof();) {
            if (!line.empty() && std::ranges::all_of(line, ::isdigit)) name_ = ':' + line;
        }
        return !name_.empty() || process_.hasEnded();
    });
    return name_;
}

}  // namespace test
