#pragma once

#include "ui/shared/plugins/plugin_loader.h"

#include <QStringList>
#include <QTemporaryDir>

// While it lives, the plugin files cannot be found, as when they are missing
// beside the program: the loader searches an empty folder only. What was
// loaded before is forgotten, and found again afterwards.
class MissingPlugins {
public:
    MissingPlugins()
        : _folders(PluginLoader::folders()) {
        PluginLoader::searchOnlyForTests({_empty.path()});
    }
    ~MissingPlugins() { PluginLoader::searchOnlyForTests(_folders); }
    MissingPlugins(const MissingPlugins &) = delete;
    MissingPlugins &operator=(const MissingPlugins &) = delete;

private:
    QTemporaryDir _empty;
    QStringList _folders;
};
