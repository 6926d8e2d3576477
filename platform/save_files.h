#pragma once

#include <QString>
#include <string>

namespace quarnel {

// Writes the text in place of the file at once: into a new file beside it,
// flushed, then renamed over it, so a crash midway leaves the old file whole.
// The folder is made when missing. The fault in words, "" when written.
QString writeFileAtomically(const QString& path, const std::string& text);

}  // namespace quarnel
