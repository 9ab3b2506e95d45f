#pragma once

#include "platform/Platform.h"
#include "qt/QtSettings.h"

#include <QWidget>
#include <memory>


// The platform on screen, with Qt Widgets: message boxes, file dialogs,
// side-panel pages placed in a host widget, and modal dialogs.
class CQtPlatform : public CPlatform {
public:
    BoxAnswer MessageBox(const CMessageBox& box) override;
    std::optional<std::string> AskFileName(const CFileRequest& request) override;
    std::optional<std::size_t> AskChoice(const CChoiceRequest& request) override;
    std::optional<std::string> AskFolder(const CFolderRequest& request) override;
    std::optional<std::size_t> AskGoTo(const GoToSearch& search) override;
    std::unique_ptr<CDialog> CreateDialog(const CDialogTemplate& layout, CDialog* parent,
                                          IDialogHandler* handler) override;
    int RunModalDialog(const CDialogTemplate& layout, IDialogHandler* handler) override;
    void CreateMainWindow(CMainWindow& window) override;
    void ShowMainWindow(CMainWindow& window) override;
    void SetClipboardText(const std::string& text) override;
    void Sleep(int milliseconds) override;
    bool PumpEvents() override;
    // The user's settings in the configuration folder.
    CSettings& Settings() override { return settings; }

    // Where pages without a parent dialog go (the side panel), and the window
    // that owns boxes and modal dialogs.
    void SetPanelHost(QWidget* host) { panelHost = host; }
    void SetMainWindow(QWidget* window) { mainWindow = window; }

    // Where a sub-page sits inside its parent page.
    static constexpr int kSubPageTop = 0;

private:
    CQtSettings settings;
    std::unique_ptr<QWidget> mainWindowView;
    QWidget* panelHost = nullptr;
    QWidget* mainWindow = nullptr;
};
