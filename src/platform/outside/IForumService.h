// The players' forum, which the platform shows in a view of its own over the game.
#pragma once

namespace morvane {

class IForumService {
 public:
  virtual ~IForumService() = default;

  // Shows the forum's home page; the game goes on underneath and hears nothing back.
  virtual void OpenHomeView() = 0;
};

}  // namespace morvane
