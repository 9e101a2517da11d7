// The player's anonymous account with the online backend: the signed-in user it follows, and the
// sign-in when there is none.
#pragma once

#include "engine/services/LocalBackend.h"

#include <optional>
#include <string>

namespace tarvo {

class BackendAuthenticationManager final {
public:
    // The first use makes it and starts its set-up through the backend manager.
    static BackendAuthenticationManager& instance();

    // True while the signed-in state is not known, no user with an id is signed in, or the
    // player record holds no backend id.
    bool NeedsToSignIn() const;
    // Signs in anonymously when needed and the state is known, then writes the user record when
    // `writeProfile`; with a user signed in, only writes it. One sign-in at a time: a caller
    // during one waits for it (and its record is written when it completes).
    void AuthenticateWithBackend(bool writeProfile);

    engine::LocalBackend* auth = nullptr;
    std::optional<engine::BackendUser> user;
    bool gotSignedInState = false;

private:
    friend class BackendManager;
    static void Reset();
    void SetUp();
    void HandleStateChanged();
    // The id into the player record and analytics; the mailbox follows it.
    static void StoreSignedInId(const std::string& id);

    bool m_signingIn = false;
    bool m_writeProfileWhenSignedIn = false;
};

} // namespace tarvo
