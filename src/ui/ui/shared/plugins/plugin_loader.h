#pragma once

#include <QString>
#include <QStringList>

class ChartTools;
class DocumentTools;

// Loads the parts of the program that need large libraries (the PDF view and
// printing, the charts) from their plugin files the first time they are asked
// for, and keeps them for the rest of the run. The files are looked for next to
// the program and, when the program runs from the build tree, in the build
// tree's output folder; never in a folder named by the environment or the user.
class PluginLoader {
public:
    // The loaded part, or null when its file is missing or cannot be loaded (a
    // later call tries again).
    static DocumentTools *documents();
    static ChartTools *charts();

    // The files they are loaded from, as the build named them.
    static QString documentsFile();
    static QString chartsFile();
    // What the user reads when documents() or charts() gave null.
    static QString documentsMissingText();
    static QString chartsMissingText();

    // The folders searched, in order.
    static QStringList folders();
    // Tests: search only `folders` from now on, and forget what was loaded
    // (the library itself stays in memory).
    static void searchOnlyForTests(const QStringList &folders);
};
