#pragma once
// Whether a text names a server the way a resolver takes it: a host name in DNS syntax or an
// IP address literal. Anything else (a space, a ";", a line break, an "=") is no address and
// could only change what the driver's files say.

#include <QStringView>

namespace cap {

// The longest host name DNS carries, without the trailing dot.
inline constexpr int kMostHostNameChars = 253;

// Labels of letters, digits, "-" and "_" (which Windows networks use), each of 1 to 63
// characters and neither starting nor ending with "-", joined by "." with an optional dot at
// the end; at most kMostHostNameChars characters. An IPv4 address is such a name.
bool IsHostName(QStringView text);

// An IPv6 address as written in text: eight groups of up to four hexadecimal digits, one
// "::" standing for a run of zero groups, the last two groups optionally an IPv4 address.
bool IsIpv6Literal(QStringView text);

} // namespace cap
