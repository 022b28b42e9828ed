// The outside services that the release start scene starts, analytics and push messaging, and the players' forum.
// Nothing the game does depends on them and nothing of theirs goes to the game server.
#pragma once

#include <functional>

namespace morvane::ExtraLibrary {

namespace Analytics {
// Builds the analytics service with the build's key and hands it the application's version.
void OnFireStartup();
}  // namespace Analytics

namespace PushMessage {
// Checks the push service's parts and, when they are present, listens for its token and its messages.
void OnFireStartup();
}  // namespace PushMessage

namespace ForumService {
// Opens the forum's home page in the platform's own view.
void OpenHomeView();
}  // namespace ForumService

}  // namespace morvane::ExtraLibrary

namespace morvane::PushServiceSdk {
// Checks that the push service's parts are present; answers false, after logging why, when the check fails or cannot
// be made.
void CheckAndFixDependenciesAsync(std::function<void(bool)> callback);
}  // namespace morvane::PushServiceSdk
