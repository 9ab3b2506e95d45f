#pragma once

#include "platform/Settings.h"

#include <QSettings>
#include <QString>
#include <memory>

// The settings kept in the user's configuration folder
// ($XDG_CONFIG_HOME/tarnowyn-scenario-editor/scenario-editor.conf), or in a
// given file (the tests). Texts are the program's own byte strings (paths as
// the file system names them) and are kept as such.
class CQtSettings : public CSettings {
public:
    static constexpr const char* kOrganization = "tarnowyn-scenario-editor";
    static constexpr const char* kApplication = "scenario-editor";

    // The user's settings; usable before the window system is started.
    CQtSettings();
    explicit CQtSettings(const QString& fileName);

    std::string Text(const std::string& key, const std::string& fallback = {}) const override;
    void SetText(const std::string& key, const std::string& value) override;
    std::vector<std::string> List(const std::string& key) const override;
    void SetList(const std::string& key, const std::vector<std::string>& values) override;

    // Writes what changed to the file now (it is written at exit anyway).
    void Sync() { store->sync(); }

private:
    std::unique_ptr<QSettings> store;
};
