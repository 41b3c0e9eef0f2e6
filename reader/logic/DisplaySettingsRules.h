#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velnora {

// Rules of the display settings window that need no window.

// The entries of the point-size lists: empty, then "9.5" to "19" in steps of 0.5.
QStringList pointSizeEntries();
// The entries of the hidden verse-number size list: "11" to "14" in steps of 0.5.
QStringList verseNumberSizeEntries();

// Verses per page as Apply stores it: "1" for empty text or a value that rounds below 1
// (no verse at all would show), the text as typed otherwise.
QString appliedVersesPerPage(const QString &txtNV);

// The installed language a typed name means (letter case ignored), as the list spells
// it; nothing when it is none of them.
std::optional<QString> installedLanguageNamed(const QStringList &installed, const QString &typed);

} // namespace velnora
