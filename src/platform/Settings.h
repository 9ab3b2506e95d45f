#pragma once

#include <map>
#include <string>
#include <vector>

// What the editor keeps between runs: a few named texts and lists of texts
// (the recent scenarios, the data directory, the interface size). This base
// keeps them in memory, as the tests and the command-line tool need; the Qt
// platform's settings keep them in the user's configuration folder.
class CSettings {
public:
    virtual ~CSettings() = default;

    virtual std::string Text(const std::string& key, const std::string& fallback = {}) const;
    virtual void SetText(const std::string& key, const std::string& value);
    virtual std::vector<std::string> List(const std::string& key) const;
    virtual void SetList(const std::string& key, const std::vector<std::string>& values);

private:
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;
};
