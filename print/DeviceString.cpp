/*
 * Joins and splits printer device strings and compares two of them by name and port only, ignoring
 * the drivers. The parse accepts "=" or "," after the name, so both spellings give the same parts.
 */
#include "print/DeviceString.h"

#include "engine/ProfileFile.h"

namespace quorvane {

std::string DeviceString(const DeviceParts& parts) {
    return parts.Name + "=" + parts.Driver + "," + parts.Port;
}

DeviceParts ParseDeviceString(std::string_view text) {
    DeviceParts parts;
    const std::size_t first = text.find_first_of("=,");
    parts.Name = text.substr(0, first);
    // With no separator, the whole text is the name: "Lp1" gives the name "Lp1" and an empty
    // driver and port.
    if (first == std::string_view::npos) {
        return parts;
    }
    const std::string_view rest = text.substr(first + 1);
    const std::size_t second = rest.find(',');
    parts.Driver = rest.substr(0, second);
    // Without a second comma the port stays empty and the rest is the driver.
    if (second != std::string_view::npos) {
        parts.Port = rest.substr(second + 1);
    }
    return parts;
}

bool SamePrinter(std::string_view deviceA, std::string_view deviceB) {
    const DeviceParts a = ParseDeviceString(deviceA);
    const DeviceParts b = ParseDeviceString(deviceB);
    return EqualsIgnoringCase(a.Name, b.Name) && EqualsIgnoringCase(a.Port, b.Port);
}

} // namespace quorvane
