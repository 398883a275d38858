// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "pattern/atomic_file.hpp"
#include "pattern/file_failure.hpp"

// What went wrong with a file, said whole in the interface's language: the
// step, the path and the system's reason. The common reasons are ours, in
// each language; any other is the system's own text, the last resort.
class FileProblems {
    Q_DECLARE_TR_FUNCTIONS(FileProblems)
public:
    // The system's reason for an error number: "permission refusée".
    static QString reason(int error);
    // "impossible de créer un fichier dans /data : permission refusée".
    static QString failure(const pattern::FileFailure& failure);
    // What a written file could not keep; empty when nothing.
    static QString note(const QString& path, const pattern::WriteNote& note);
};
