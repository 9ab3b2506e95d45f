/*
 * Makes one index for each prompt, lets the platform's prompt fetch its lists from it, then turns
 * the chosen row of the last list back into its target.
 */
#include "shell/GoToPrompt.h"

#include "platform/Platform.h"
#include "shell/GoToIndex.h"

#include <string>
#include <vector>

std::optional<CJumpTarget> AskGoToTarget()
{
    const CGoToIndex index;
    // The chosen row is one of the list the last search answered.
    std::vector<CGoToResult> listed;
    const std::optional<std::size_t> chosen = Platform().AskGoTo([&index, &listed](const std::string& typed) {
        listed = index.Find(typed);
        std::vector<std::string> texts;
        for (const CGoToResult& result : listed)
            texts.push_back(result.text);
        return texts;
    });
    // A row beyond the last list answers nothing, just as cancelling does.
    if (!chosen || *chosen >= listed.size())
        return std::nullopt;
    return listed[*chosen].target;
}
