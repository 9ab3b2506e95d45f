/*
 * Keeps texts and lists in two separate maps, so one key can name both; setting a key again
 * replaces its value.
 */
#include "platform/Settings.h"

std::string CSettings::Text(const std::string& key, const std::string& fallback) const
{
    const auto found = texts.find(key);
    // A stored empty text still wins over the fallback.
    return found != texts.end() ? found->second : fallback;
}

void CSettings::SetText(const std::string& key, const std::string& value)
{
    texts[key] = value;
}

std::vector<std::string> CSettings::List(const std::string& key) const
{
    const auto found = lists.find(key);
    return found != lists.end() ? found->second : std::vector<std::string>{};
}

void CSettings::SetList(const std::string& key, const std::vector<std::string>& values)
{
    lists[key] = values;
}
