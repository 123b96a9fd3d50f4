#pragma once

#include "AdminFlow.h"
#include "trainer/store/ResultStore.h"
#include "trainer/store/Settings.h"

#include <QObject>
#include <QString>
#include <functional>

namespace shell {

class FadePanel;
class LoginAdminHost;
class LoginPanel;
class RemoveNamePanel;
class SettingsPanel;

// Log-in and log-out by name and the settings and admin panel of the main window. Owns the login,
// settings, remove-name and cross-fade panels; the main window owns this and forwards its hotspots
// 3 and 7 and the Yes and No of the shared confirmation panel while an admin question is asked.
class LoginAdmin : public QObject {
    Q_OBJECT
public:
    // adminName: the reserved name that unlocks the admin options (lower case).
    LoginAdmin(LoginAdminHost& host, const QString& adminName);

    LoginPanel& loginPanel() { return *loginPanel_; }
    SettingsPanel& settingsPanel() { return *settingsPanel_; }
    RemoveNamePanel& removeNamePanel() { return *removeNamePanel_; }
    const AdminFlow& flow() const { return flow_; }

    // Rebuilds the login list and the remove-name list from the user file.
    void FillUserLists();
    // Sets the prompt for the current language and shows the login panel (logged out).
    void showLoginPanel();
    // The prompt of the login panel in the current language.
    void retranslate();
    void Login();
    // Hotspot 7, after its sound.
    void Logout();
    // Hotspot 3, after its sound: the settings panel over a fresh capture of the window.
    void ShowSettings();

    // True while the settings overlay is up; Yes and No of the shared confirmation panel (and its
    // Escape key) then belong here, and act only while an admin question is asked.
    bool isOpen() const { return flow_.view() != AdminView::Closed; }
    bool asksConfirmation() const { return flow_.view() == AdminView::Confirm; }
    void yesbutClick();
    void nobutClick();

    void frameClick(int tag);
    void optionClick(int tag);
    void okbut1Click();
    void okbutClick();
    void backbutClick();
    // Escape goes back one step: from a question or the remove-name panel to the settings, from the
    // settings to the board without saving.
    void escapeKey();
    // Closes the overlay without saving, whatever it shows.
    void close();

    // The pause between two fade steps (false: stop fading, the window is going away); tests may
    // replace it.
    void setFadePause(std::function<bool()> pause) { pause_ = std::move(pause); }

private:
    // Yes to the repair of the damaged list of names: repairs it, or says why it could not.
    void repairUsers();
    void showSettingsView();
    void showRemoveName();
    void applyView();
    void crossFade(const std::function<void()>& changeBoard);
    bool fadeTo(FadePanel& panel, int from, int to, int step);
    void logoutSteps();
    bool isAdmin() const;

    LoginAdminHost& host_;
    QString adminName_;
    store::ResultStore store_;
    AdminFlow flow_;
    QString removedName_;
    store::TablesSettings pending_;
    LoginPanel* loginPanel_ = nullptr;
    SettingsPanel* settingsPanel_ = nullptr;
    RemoveNamePanel* removeNamePanel_ = nullptr;
    FadePanel* fadePanel_ = nullptr;
    std::function<bool()> pause_;
};

} // namespace shell
