// A printer's device string, "name=driver,port": how the printer list and the printer chosen
// in Printer Setup name a printer. Two device strings name the same printer when their names
// and ports agree, whatever their drivers say.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

struct DeviceParts {
    std::string Name;
    std::string Driver;
    std::string Port;
};

// "name=driver,port".
std::string DeviceString(const DeviceParts& parts);

// The name runs to the first "=" or ","; the driver from there to the next ","; the port is
// the rest. Parts a text lacks come out empty. The older form "name,driver,port" reads alike.
DeviceParts ParseDeviceString(std::string_view text);

// Both texts name the same printer: names and ports equal, letter case aside.
bool SamePrinter(std::string_view deviceA, std::string_view deviceB);

} // namespace quorvane
