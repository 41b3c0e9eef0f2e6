#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velnora {

// Rules of the article editor's files that need no window.

// A document loaded from the program's own page folder (the installation folder's
// "Files") is one of the shipped pages, not an article of the reader's: it counts as
// protected, and closing it asks no save question.
bool isProtectedDocument(const QString &loadedPath, const QString &installationFolder);

// Whether a file lies in the program's page folder (the installation folder's "Files", found
// as the program finds it, links followed), where the editor never writes.
bool isInPageFolder(const QString &path, const QString &installationFolder);

// The text of a file that is no RTF document, when it is plain text: UTF-8 when it reads
// as such, else code page 1252. Nothing for a file that holds bytes no text file holds
// (a binary file), which would show as garbage.
std::optional<QString> plainTextOfFile(const QByteArray &bytes);

// The files the editor's dialogs offer.
inline constexpr char16_t articleFileFilter[] = u"All files (*)";

} // namespace velnora
