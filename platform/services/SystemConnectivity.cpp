/*
 * Looks for a default route in the routing table; a file that cannot be opened yields no lines and
 * so counts as disconnected.
 */
#include "platform/services/SystemConnectivity.h"

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

bool SystemConnectivity::IsConnected() const {
    std::ifstream table(routeTable_);
    std::string line;
    std::getline(table, line); // the column names
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string iface, destination;
        // An all-zero hexadecimal destination marks the default route; loopback does not count.
        if (fields >> iface >> destination && destination == "00000000" && iface != "lo") return true;
    }
    return false;
}

} // namespace platform
