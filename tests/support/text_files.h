#pragma once

// Whole files as text, for the window tests that write and look at saved games.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <string>

namespace quarnel::test {

// What the file holds; "" when it cannot be read.
inline std::string fileText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

inline void writeText(const QString& path, const std::string& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

}  // namespace quarnel::test
