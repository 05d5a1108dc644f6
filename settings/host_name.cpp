/*
 * Checks the syntax of host names and IPv6 literals by splitting the text at its separators and
 * testing each piece; nothing is looked up. The two public checks are independent: a colon is
 * refused in a host name, so an IPv6 address passes only the second.
 */
#include "settings/host_name.h"

#include <QList>

namespace cap {

namespace {

constexpr int kMostLabelChars = 63;

bool IsAsciiAlphanumeric(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsLabel(QStringView label) {
    // The empty test comes first because front() and back() need at least one character.
    if (label.isEmpty() || label.size() > kMostLabelChars || label.front() == u'-' ||
        label.back() == u'-') {
        return false;
    }
    for (const QChar c : label) {
        if (!IsAsciiAlphanumeric(c) && c != u'-' && c != u'_') {
            return false;
        }
    }
    return true;
}

bool IsHexGroup(QStringView group) {
    if (group.isEmpty() || group.size() > 4) {
        return false;
    }
    for (const QChar c : group) {
        if (!(c >= u'0' && c <= u'9') && !(c >= u'a' && c <= u'f') && !(c >= u'A' && c <= u'F')) {
            return false;
        }
    }
    return true;
}

bool IsIpv4Literal(QStringView text) {
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4) {
        return false;
    }
    for (const QStringView part : parts) {
        bool ok = false;
        const int n = part.toInt(&ok);
        // toInt accepts a sign, so "+1" has to be refused separately. Leading zeros pass, up to
        // three digits.
        if (!ok || part.isEmpty() || part.size() > 3 || n < 0 || n > 255 || part.front() == u'+' ||
            part.front() == u'-') {
            return false;
        }
    }
    return true;
}

// How many 16-bit groups the colon-separated groups stand for, or -1 where one is no group.
// Only the last may be an IPv4 address, which stands for two.
int GroupCount(QStringView side, bool mayEndInIpv4) {
    // An empty side is valid beside "::", as in "::1"; a text that is empty as a whole fails
    // later, with 0 groups instead of 8.
    if (side.isEmpty()) {
        return 0;
    }
    const QList<QStringView> groups = side.split(u':');
    int count = 0;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const bool last = i + 1 == groups.size();
        if (last && mayEndInIpv4 && IsIpv4Literal(groups[i])) {
            count += 2;
        } else if (IsHexGroup(groups[i])) {
            ++count;
        } else {
            return -1;
        }
    }
    return count;
}

} // namespace

bool IsHostName(QStringView text) {
    QStringView name = text;
    // Only one dot is taken off: "a.." becomes "a.", whose empty last label is refused.
    if (name.endsWith(u'.')) {
        name.chop(1);
    }
    if (name.isEmpty() || name.size() > kMostHostNameChars) {
        return false;
    }
    for (const QStringView label : name.split(u'.')) {
        if (!IsLabel(label)) {
            return false;
        }
    }
    return true;
}

bool IsIpv6Literal(QStringView text) {
    constexpr int kGroups = 8;
    const qsizetype gap = text.indexOf(u"::");
    if (gap < 0) {
        return GroupCount(text, true) == kGroups;
    }
    const QStringView before = text.left(gap);
    const QStringView after = text.mid(gap + 2);
    // With a second "::" the length of each run of zeros would be undecided.
    if (after.contains(u"::")) {
        return false;
    }
    const int head = GroupCount(before, false);
    const int tail = GroupCount(after, true);
    return head >= 0 && tail >= 0 && head + tail < kGroups;
}

} // namespace cap
