/*
 * Drives login, log-out and the settings/admin overlay for LoginAdminHost. Login and logoutSteps
 * cross-fade the board through FadePanel. AdminFlow decides which overlay view is due, and
 * applyView turns that into panel and confirmation visibility. store_ supplies the user lists and
 * performs registration, clears, removals and repairs. Animation steps and long store work wait
 * through pause_ or mm::waitWithEvents, which keep events flowing, so every handler may find the
 * state changed after a wait.
 */
#include "LoginAdmin.h"

#include "AdminTexts.h"
#include "FadePanel.h"
#include "LoginAdminHost.h"
#include "LoginName.h"
#include "LoginPanel.h"
#include "MenuBoard.h"
#include "RemoveNamePanel.h"
#include "SettingsPanel.h"
#include "common/BoardView.h"
#include "common/RetryingAppender.h"
#include "common/ScaledHolder.h"
#include "common/WaitWithEvents.h"
#include "trainer/host/TeachersGuide.h"
#include "trainer/host/TrainerHost.h"
#include "trainer/store/AdminClear.h"
#include "trainer/store/ResultStore.h"

#include "common/PictureButton.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <algorithm>

namespace shell {
namespace {

// The login panel's place on the board: in front of the character, clear of the Exit hotspot.
constexpr QPoint LoginPanelPos{190, 440};

} // namespace

LoginAdmin::LoginAdmin(LoginAdminHost& host, const QString& adminName)
    : host_(host), adminName_(adminName), store_(host.trainer().dataFolders()),
      loginPanel_(new LoginPanel(&host.boardView())), settingsPanel_(new SettingsPanel(host.overlay())),
      removeNamePanel_(new RemoveNamePanel(host.overlay())), fadePanel_(new FadePanel(&host.boardView())) {
    // Callers take false as 'stop now'. The predicate ends the wait early once the QPointer sees
    // this object deleted, so loops return without touching members.
    pause_ = [guard = QPointer<QObject>(this)] {
        return mm::waitWithEvents(1, [&] { return guard.isNull(); });
    };
    // On the board, scaled with it.
    auto* holder = new mm::ScaledHolder(loginPanel_, &host.boardView(), mm::ScaledHolder::Keyboard::Shown);
    holder->pin(host.boardView(), LoginPanelPos);
    // Centred horizontally on the overlay, 70 pixels down, using the overlay width at construction
    // time.
    settingsPanel_->move((host.overlay()->width() - settingsPanel_->width()) / 2, 70);
    settingsPanel_->hide();
    removeNamePanel_->hide();

    connect(loginPanel_, &LoginPanel::okbut2Clicked, this, &LoginAdmin::Login);
    connect(settingsPanel_, &SettingsPanel::frameClicked, this, &LoginAdmin::frameClick);
    connect(settingsPanel_, &SettingsPanel::optionClicked, this, &LoginAdmin::optionClick);
    connect(settingsPanel_, &SettingsPanel::okbut1Clicked, this, &LoginAdmin::okbut1Click);
    connect(settingsPanel_, &SettingsPanel::helpClicked, this, [this] {
        showTeachersGuide(host_.trainer().programFolder(), host_.trainer().languageLetter(), settingsPanel_);
    });
    connect(removeNamePanel_, &RemoveNamePanel::okbutClicked, this, &LoginAdmin::okbutClick);
    connect(removeNamePanel_, &RemoveNamePanel::backbutClicked, this, &LoginAdmin::backbutClick);
}

void LoginAdmin::retranslate() {
    loginPanel_->setPrompt(loginPrompt());
    removeNamePanel_->setPromptLine(userListPrompt());
}

bool LoginAdmin::isAdmin() const {
    return isAdminName(host_.trainer().userName(), adminName_);
}

void LoginAdmin::FillUserLists() {
    // The count is capped at kUserSlots even when LoadUsers reports more.
    const int count = std::min(store_.LoadUsers(), store::ResultStore::kUserSlots);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(store_.users()[i].displayName());
    loginPanel_->setUsers(names);
    // Both lists get the same names; the remove-name list puts the prompt line first.
    removeNamePanel_->setUsers(userListPrompt(), names);
}

void LoginAdmin::showLoginPanel() {
    retranslate();
    loginPanel_->show();
    loginPanel_->raise();
    mm::focusControl(*loginPanel_->nameEdit());
}

void LoginAdmin::Login() {
    const QString typed = loginPanel_->typedName();
    LoginDecision decision = decideLogin(typed, adminName_);
    // A name picked from the list is a stored one: taken as listed, even with the '?' that stands for a
    // letter without a Windows-1252 byte (the filter would delete it and miss the user).
    if (decision.kind != LoginDecision::Admin &&
        loginPanel_->nameEdit()->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
        decision = {LoginDecision::Register, typed};
    TrainerHost& trainer = host_.trainer();
    // Both refusals keep the panel up with a hint and the focus in the name box, and the current
    // user does not change.
    if (decision.kind == LoginDecision::Refuse || decision.kind == LoginDecision::Unstorable) {
        trainer.PlaySound(Sound::Cancel);
        loginPanel_->showHint(decision.kind == LoginDecision::Refuse ? emptyNameHint()
                                                                     : unstorableNameHint());
        mm::focusControl(*loginPanel_->nameEdit());
        return;
    }
    trainer.PlaySound(Sound::Ok);
    QString name = decision.name;
    qint64 key = trainer.userKey(); // the admin name keeps the previous user's key
    bool saved = true;
    // Only a typed new name or a listed name is registered. RegisterUser returns the key and
    // reports through saved whether the record was written.
    if (decision.kind == LoginDecision::Register)
        key = store_.RegisterUser(name, &saved, &trainer.resultWriter());
    host_.setCurrentUser(name, key);

    loginPanel_->hide();
    host_.stopClouds();
    mm::LayeredBoard& board = host_.boardView().board();
    // Under the covering picture the head layer goes out and the clouds start nearly invisible (5
    // of 255).
    crossFade([&board] {
        board.setLayerOpacity(HeadLayer, 0);
        board.setLayerOpacity(Cloud1Layer, 5);
        board.setLayerOpacity(Cloud2Layer, 5);
    });
    host_.markLoggedIn(true);
    host_.startClouds();
    // The clouds then fade in by 10 per step: 5, 15, ... 245, which is 25 steps.
    for (int opacity = 5; opacity <= 245; opacity += 10) {
        board.setLayerOpacity(Cloud1Layer, opacity);
        board.setLayerOpacity(Cloud2Layer, opacity);
        if (!pause_()) return;
    }
    // The warning waits until the fade is over, so it appears over the logged-in board.
    if (!saved) host_.showMessage(registrationFailedText(), MessageKind::Warning);
}

void LoginAdmin::Logout() {
    logoutSteps();
}

void LoginAdmin::logoutSteps() {
    host_.clearCaption();
    loginPanel_->hide();
    host_.stopClouds();
    mm::LayeredBoard& board = host_.boardView().board();
    // Log-out restores the head layer to full opacity under the fade, then refills the lists and
    // shows the login panel.
    crossFade([&board] { board.setLayerOpacity(HeadLayer, 255); });
    host_.markLoggedIn(false);
    host_.startClouds();
    FillUserLists();
    showLoginPanel();
}

// Steps from from towards to, including to when the steps land on it exactly. For example, from
// 255 to 15 by -10 sets 255, 245, ..., 15, which is 25 values. Returns false as soon as pause_
// does.
bool LoginAdmin::fadeTo(FadePanel& panel, int from, int to, int step) {
    for (int opacity = from; step > 0 ? opacity <= to : opacity >= to; opacity += step) {
        panel.setOpacity(opacity);
        if (!pause_()) return false;
    }
    return true;
}

void LoginAdmin::crossFade(const std::function<void()>& changeBoard) {
    mm::BoardView& view = host_.boardView();
    // A QPointer, because the pauses inside fadeTo run events that may delete the panel.
    QPointer<FadePanel> panel = fadePanel_;
    panel->setGeometry(view.rect());
    // Stage one: a grab of the current board fades from 255 down to 15, and only then does
    // changeBoard alter the layers beneath it.
    panel->setPicture(view.grab().toImage());
    panel->setOpacity(255);
    panel->show();
    panel->raise();
    const bool alive = fadeTo(*panel, 255, 15, -10);
    // changeBoard runs even when the first fade was cut short, so the layers still end in their
    // new state.
    changeBoard();
    if (!alive || !panel) return;
    QImage boardOnly(view.size(), QImage::Format_RGB32);
    // Only DrawWindowBackground is passed, so child widgets such as this panel and the login panel
    // are left out of the picture. The panel then fades that picture from 0 to 240 and hides after
    // a complete run.
    view.render(&boardOnly, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    panel->setPicture(boardOnly);
    if (fadeTo(*panel, 0, 240, 10) && panel) panel->hide();
}

void LoginAdmin::ShowSettings() {
    flow_.openFromBoard(isAdmin());
    showSettingsView();
    // A damaged list of names keeps every child from being registered: the admin is offered its repair.
    if (isAdmin()) {
        // Loaded again here so that userFileDamaged describes the file as it is now.
        store_.LoadUsers();
        if (store_.userFileDamaged()) {
            flow_.offerRepair();
            // offerRepair moves the flow to Confirm in mode 5, so applyView replaces the items
            // with the repair question.
            applyView();
        }
    }
}

void LoginAdmin::showSettingsView() {
    host_.hideConfirmation();
    removeNamePanel_->hide();
    settingsPanel_->setItemsVisible(true);
    settingsPanel_->setOptionsEnabled(isAdmin());
    // Edits go to pending_, a copy of the live settings passed through LoadSettings. They reach
    // the live settings only through okbut1Click.
    pending_ = host_.trainer().settings();
    store::LoadSettings(store_.folders(), pending_);
    settingsPanel_->setChecked(1, pending_.musicIntros);
    settingsPanel_->setChecked(2, pending_.gameSounds);
    settingsPanel_->setChecked(3, pending_.fullscreen);
    settingsPanel_->setTexts(settingsTexts());
    // freshBackground is true only for the first view after openFromBoard, so a later return to
    // the settings reuses the earlier capture.
    host_.showOverlay(flow_.freshBackground());
    settingsPanel_->show();
    settingsPanel_->raise();
    settingsPanel_->checkFrame(1)->setFocus(Qt::OtherFocusReason);
}

void LoginAdmin::frameClick(int tag) {
    if (flow_.view() != AdminView::Settings) return;
    host_.trainer().PlaySound(Sound::Click);
    bool* flags[] = {&pending_.musicIntros, &pending_.gameSounds, &pending_.fullscreen};
    // tag must be 1..3. Tag 1 maps to music intros, 2 to sounds and 3 to fullscreen.
    bool& flag = *flags[tag - 1];
    flag = !flag;
    settingsPanel_->setChecked(tag, flag);
}

void LoginAdmin::okbut1Click() {
    if (flow_.view() != AdminView::Settings) return;
    flow_.ok();
    settingsPanel_->hide();
    host_.hideOverlay();
    host_.startClouds();
    store::TablesSettings& settings = host_.trainer().settings();
    // The fullscreen change is measured before settings is overwritten, and applied only when the
    // value differs.
    const bool fullscreenChanged = settings.fullscreen != pending_.fullscreen;
    store::SaveSettings(store_.folders(), pending_);
    settings = pending_;
    host_.trainer().PlaySound(Sound::Ok);
    if (fullscreenChanged) host_.applyFullscreen(settings.fullscreen);
}

void LoginAdmin::escapeKey() {
    switch (flow_.view()) {
    case AdminView::Confirm:
        nobutClick();
        break;
    case AdminView::RemoveName:
        backbutClick();
        break;
    case AdminView::Settings:
        host_.trainer().PlaySound(Sound::Cancel);
        // Escape on the settings items drops the pending_ edits, and nothing is saved.
        close();
        host_.startClouds();
        break;
    case AdminView::Closed:
        break;
    }
}

void LoginAdmin::close() {
    if (!isOpen()) return;
    // A fresh AdminFlow has view Closed, so applyView hides every panel, the confirmation and the
    // overlay.
    flow_ = AdminFlow();
    applyView();
}

void LoginAdmin::optionClick(int tag) {
    flow_.chooseOption(tag);
    applyView();
}

void LoginAdmin::applyView() {
    switch (flow_.view()) {
    case AdminView::Closed:
        removeNamePanel_->hide();
        settingsPanel_->hide();
        host_.hideConfirmation();
        host_.hideOverlay();
        break;
    case AdminView::Settings:
        showSettingsView();
        break;
    case AdminView::Confirm:
        removeNamePanel_->hide();
        settingsPanel_->setItemsVisible(false);
        // Mode 4 asks about the name just removed; the other modes take their fixed question.
        host_.showConfirmation(flow_.confirmMode(), flow_.confirmMode() == 4
                                                        ? removedQuestion(removedName_)
                                                        : confirmQuestion(flow_.confirmMode()));
        break;
    case AdminView::RemoveName:
        showRemoveName();
        break;
    }
}

void LoginAdmin::showRemoveName() {
    host_.hideConfirmation();
    settingsPanel_->setItemsVisible(false);
    const RemoveNameTexts texts = removeNameTexts();
    settingsPanel_->setHeading(texts.heading);
    removeNamePanel_->setTexts(texts.prompt);
    QWidget* overlay = host_.overlay();
    const QPoint headingTop = settingsPanel_->heading()->mapTo(overlay, QPoint(0, 0));
    // Placed 30 pixels below the top of the settings heading and centred on the overlay.
    removeNamePanel_->move((overlay->width() - removeNamePanel_->width()) / 2, headingTop.y() + 30);
    FillUserLists();
    removeNamePanel_->show();
    removeNamePanel_->raise();
}

void LoginAdmin::yesbutClick() {
    if (!asksConfirmation()) return;
    // Starts as Cleared so that a mode without a task (None, as in mode 4) moves on as a success.
    store::ClearOutcome outcome = store::ClearOutcome::Cleared;
    switch (flow_.yesTask()) {
    case AdminTask::ClearHighscores:
        outcome = store::ClearGameHighscores(store_.folders());
        break;
    case AdminTask::ClearResultHistory:
        outcome = store::ClearResultHistory(store_.folders());
        break;
    case AdminTask::ClearAllUsers:
        outcome = store::ClearAllUsers(store_.folders());
        break;
    case AdminTask::RepairUsers:
        // The repair shows its own message and applies the view itself, so the shared code below
        // is skipped.
        repairUsers();
        return;
    case AdminTask::None:
        break;
    }
    if (outcome == store::ClearOutcome::NothingToClear)
        host_.showMessage(nothingToClearText(), MessageKind::Information);
    else if (outcome == store::ClearOutcome::Failed)
        host_.showMessage(clearFailedText(), MessageKind::Warning);
    const AdminView before = flow_.view();
    flow_.yesDone(outcome);
    // applyView runs only when the view changed; a failed clear in mode 2 or 3 leaves the question
    // as it is.
    if (flow_.view() != before) applyView();
}

void LoginAdmin::repairUsers() {
    using Repair = store::ResultStore::Repair;
    const Repair repair = store_.repairUserFile();
    FillUserLists();
    // Only Repaired counts as Cleared. Every other result sends the flow back to the settings
    // items, with a warning for Busy and Failed.
    if (repair == Repair::Busy || repair == Repair::Failed)
        host_.showMessage(repairFailedText(), MessageKind::Warning);
    flow_.yesDone(repair == Repair::Repaired ? store::ClearOutcome::Cleared : store::ClearOutcome::Failed);
    applyView();
}

void LoginAdmin::nobutClick() {
    if (!asksConfirmation()) return;
    host_.trainer().PlaySound(Sound::Cancel);
    flow_.no();
    applyView();
}

void LoginAdmin::okbutClick() {
    if (flow_.view() != AdminView::RemoveName) return;
    const QString name = removeNamePanel_->selectedText();
    // An empty selection or a line containing '<', such as the prompt line, removes nothing.
    if (name.isEmpty() || name.contains(QLatin1Char('<'))) return;
    // Rewriting huge files takes a while: the window stays live, the panel takes no second removal and
    // the keyboard focus comes back where it was.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    removeNamePanel_->setEnabled(false);
    using Removal = store::ResultStore::Removal;
    std::future<Removal> removal = store_.startRemoveUser(name);
    const Removal removed = mm::waitWithEvents(removal);
    removeNamePanel_->setEnabled(true);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    // The lists are refilled whatever the result, so both show what the store now holds.
    FillUserLists();
    if (removed != Removal::Removed) {
        host_.showMessage(removed == Removal::Busy ? removeBusyText(name) : removeFailedText(name),
                          MessageKind::Warning);
        return;
    }
    removedName_ = name;
    const bool current = name == host_.trainer().userName();
    // When the logged-in user was removed, the overlay closes and the user is logged out. Any
    // other name leads to the Confirm question of mode 4.
    flow_.removed(current);
    if (!current) {
        applyView();
        return;
    }
    host_.trainer().PlaySound(Sound::Ok);
    removeNamePanel_->hide();
    settingsPanel_->hide();
    host_.hideOverlay();
    // logoutSteps refills the lists and shows the login panel.
    logoutSteps();
}

void LoginAdmin::backbutClick() {
    if (flow_.view() != AdminView::RemoveName) return;
    removeNamePanel_->hide();
    // back() sets mode 4 and the Settings view, so applyView rebuilds the settings items.
    flow_.back();
    host_.trainer().PlaySound(Sound::Back);
    applyView();
}

} // namespace shell
