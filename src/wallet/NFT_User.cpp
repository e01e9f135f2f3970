/*
 * Fills the account screen and answers its buttons. Show writes the name at once and then starts a
 * chain of three replies, each asking for the next: the picture base, the profile's avatar name,
 * the picture itself. A failed reply ends the chain and leaves the icon hidden. The e-mail line is
 * kept apart from that chain: Update rewrites it from the live login data. LogOut needs no panel;
 * it clears the stored state first and only then reloads the start scene.
 */
#include "wallet/NFT_User.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "frame/Init.h"
#include "frame/UIRoot.h"
#include "frame/User.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/NFTTips.h"
#include "server/Utility.h"
#include "server/api/Config.h"
#include "server/api/User.h"
#include "wallet/NFT_BindEmail.h"
#include "wallet/NFT_EmailTips.h"
#include "wallet/NFT_Profile.h"

namespace {

// A button that the handle does not resolve to is skipped, so a layout without it still wakes up.
void Listen(engine::Handle<engine::Button>& button, NFT_User* panel, void (NFT_User::*handler)()) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(panel, handler);
}

// Absence has two levels here: a null pointer means no server object, an empty optional means no
// login. Callers test both, in that order, before reading a field.
const std::optional<EmailLoginData>* Login() {
    NFTServer* server = NFTServer::Existing();
    return server ? &server->LoginData() : nullptr;
}

template <class P>
void OpenPanel() {
    if (UIRoot* root = UIRoot::Instance()) root->OpenUI<P>();
}

}  // namespace

void NFT_User::Awake() {
    Listen(CloseBtn, this, &NFT_User::Close);
    Listen(EmailBtn, this, &NFT_User::OnEmailBtn);
    Listen(LogoutBtn, this, &NFT_User::OnLogoutBtn);
    Listen(ChangeNameBtn, this, &NFT_User::OnChangeNameBtn);
    Listen(HeadIconBtn, this, &NFT_User::OnHeadIconBtn);
}

void NFT_User::Show() {
    gameObject().SetActive(true);
    const std::optional<EmailLoginData>* login = Login();
    if (engine::Text* name = UserNameText.get()) {
        name->text = login && *login ? (*login)->userName.value_or("") : std::string();
    }
    // Hidden until OnPicture has a picture to show, so a refresh does not keep the previous avatar
    // on view while the requests run.
    if (HeadIcon) HeadIcon->gameObject().SetActive(false);
    NFT::API::Config::Instance().Config_SysResources(engine::Guarded(this, &NFT_User::OnResources), nullptr);
}

void NFT_User::OnResources(std::optional<ConfigSysResourcesResult> reply) {
    if (!reply || !reply->success) return;
    const bool hasBase = reply->data && reply->data->images && reply->data->images->hippo;
    // Kept in a member because the avatar's name arrives only with the next reply; OnProfile joins
    // the two with a slash, so "pics" and "a.png" give "pics/a.png".
    _pictureBase = hasBase ? *reply->data->images->hippo : std::string();
    NFT::API::User::Instance().User_Profile(engine::Guarded(this, &NFT_User::OnProfile), nullptr);
}

void NFT_User::OnProfile(std::optional<UserProfileResult> reply) {
    if (!reply || !reply->success) return;
    const std::string avatar = reply->data && reply->data->avatar ? *reply->data->avatar : std::string();
    StartRoutine(NFT::Utility::loadProfile(_pictureBase + "/" + avatar, engine::Guarded(this, &NFT_User::OnPicture)));
}

void NFT_User::OnPicture(engine::PictureRef picture) {
    engine::Image* icon = HeadIcon.get();
    if (!picture || !icon) return;
    icon->sprite = std::move(picture);
    icon->gameObject().SetActive(true);
}

// Runs each frame, so an address bound in another panel appears without a call to Show. Without a
// login the line keeps its last text and colour.
void NFT_User::Update() {
    const std::optional<EmailLoginData>* login = Login();
    engine::Text* line = EmailText.get();
    if (!login || !*login || !line) return;
    // The conditional yields a new string, not a reference into the login data; binding it to a
    // const reference keeps that temporary alive to the end of the method.
    const std::string& email = (*login)->email ? *(*login)->email : std::string();
    if (email.empty()) {
        const NFTTips* tips = NFTTips::Instance();
        const Tips* tip = tips ? tips->Find(kNoEmailTip) : nullptr;
        line->text = tip ? tip->context : std::string();
        line->color = unboundColor;
    } else {
        line->text = email;
        line->color = boundColor;
    }
}

bool NFT_User::EmailBound() {
    const std::optional<EmailLoginData>* login = Login();
    return login && *login && (*login)->email && !(*login)->email->empty();
}

void NFT_User::OnEmailBtn() {
    if (EmailBound()) return;
    OpenPanel<NFT_BindEmail>();
}

// Changing the name requires a bound e-mail; without one the player gets the tips panel instead of
// the browser page.
void NFT_User::OnChangeNameBtn() {
    if (!EmailBound()) {
        OpenPanel<NFT_EmailTips>();
        return;
    }
    engine::Platform* platform = engine::Current<engine::Platform>();
    if (!platform) {
        engine::Log::Error("NFT_User: no browser in this run for the name link");
        return;
    }
    platform->browser().OpenUrl(NFTConfig::Instance().linktree);
}

void NFT_User::OnHeadIconBtn() { OpenPanel<NFT_Profile>(); }

void NFT_User::OnLogoutBtn() { LogOut(); }

void NFT_User::LogOut() {
    // Goes before the progress is cleared, because the flush that writes out the emptied wallet
    // record happens there.
    if (NFTServer* server = NFTServer::Existing()) server->Clear();
    // The progress in memory stays: the restarted game goes on from the current level and its next
    // save writes it back. This also flushes the cleared wallet record.
    if (User* user = User::Instance()) user->Clear();
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    // A surviving Init is restarted by hand; one that the reload creates starts by itself.
    engine::Handle<Init> surviving = Init::Existing() ? Init::Existing()->handleAs<Init>() : engine::Handle<Init>();
    // When the load fails the clearing above is not undone, and a surviving Init is not restarted
    // either.
    if (!engine->scene().LoadScene(kStartScene)) {
        engine::Log::Error("NFT_User: no start scene to restart after the log-out");
        return;
    }
    engine::Log::Info("NFT_User: logged out; the startup runs again");
    if (Init* init = surviving.get()) init->BeginStartup();
}
