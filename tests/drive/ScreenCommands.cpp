#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightView.h"
#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "frame/context/AppContext.h"
#include "lobby/gacha/GachaItemOpenUI.h"
#include "lobby/widgets/PossessionBoxUI.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Inspect.h"

namespace morvane {
namespace {

// `obstacle` answers the empty text for an object that is as expected; one such object of the name is enough.
void AwaitObject(Driver& driver, const std::string& name, const std::function<std::string(SceneObject&)>& obstacle,
                 double seconds = Driver::kPatienceSeconds) {
  driver.WaitWhile(
      [&] {
        std::string reason = "is not visible";
        for (SceneObject* object : FindVisible(name)) {
          if ((reason = obstacle(*object)).empty()) return reason;
        }
        return name + " " + reason;
      },
      seconds);
}

void AwaitText(Driver& driver, const std::string& name, const std::function<bool(const std::string&)>& matches,
               double seconds = Driver::kPatienceSeconds) {
  AwaitObject(
      driver, name,
      [&](SceneObject& object) {
        // A script reads the amount that a rolling currency is heading for, not a step on the way.
        if (auto* box = object.GetInParents<PossessionBoxUI>()) box->FinishRolling();
        const std::string text = VisibleText(object);
        return matches(text) ? "" : "reads \"" + text + "\"";
      },
      seconds);
}

std::string ReadText(Driver& driver, const std::string& name) {
  AwaitText(driver, name, [](const std::string&) { return true; });
  return VisibleText(*FindVisible(name).front());
}

// The last number in a text, with its thousands separators: 1,054 in "Health 1,054".
std::optional<double> LastNumber(const std::string& text) {
  std::optional<double> last;
  for (size_t at = 0; at < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::string digits;
    while (at < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == ',' || text[at] == '.')) {
      if (text[at] != ',') digits += text[at];
      ++at;
    }
    last = std::strtod(digits.c_str(), nullptr);
  }
  return last;
}

void AddTextCommands(Driver& driver) {
  const auto addComparison = [&](const char* name, bool (*compare)(const std::string&, const std::string&)) {
    driver.AddCommand(name, [&driver, compare](const Arguments& args) {
      const std::string wanted = driver.Notes().contains(args.Word(1)) ? driver.Notes()[args.Word(1)] : args.Rest(1);
      AwaitText(driver, args.Word(0), [&](const std::string& text) { return compare(text, wanted); });
    });
  };
  addComparison("expect-text", [](const std::string& text, const std::string& wanted) { return text == wanted; });
  // Reads the text as it is now, without waiting for it to change.
  driver.AddCommand("expect-text-now", [&driver](const Arguments& args) {
    const std::string wanted = args.Rest(1);
    AwaitText(
        driver, args.Word(0), [&](const std::string& text) { return text == wanted; }, 0);
  });
  addComparison("expect-other-text", [](const std::string& text, const std::string& wanted) { return text != wanted; });
  addComparison("expect-contains", [](const std::string& text, const std::string& wanted) {
    return text.find(wanted) != std::string::npos;
  });
  addComparison("expect-more", [](const std::string& text, const std::string& wanted) {
    const std::optional<double> shown = LastNumber(text), than = LastNumber(wanted);
    return shown && than && *shown > *than;
  });
  driver.AddCommand("note",
                    [&](const Arguments& args) { driver.Notes()[args.Word(1)] = ReadText(driver, args.Word(0)); });
}

// Draws the screen as it is and again with everything drawn before the object made transparent, and compares the
// pixels inside the object, short of its rounded corners and smoothed rim. Empty when they are the same; else where
// they differ.
std::string ShowsThrough(Driver& driver, SceneObject& object) {
  constexpr int kCorner = 20;
  // A framed panel's outline is smoothed over its outermost pixels.
  constexpr int kEdge = 6;
  constexpr int kTolerance = 1;
  const Screenshot before = driver.CaptureScreen();
  std::vector<std::pair<CanvasGroup*, float>> hidden;
  const auto hide = [&](SceneObject& drawn) {
    CanvasGroup& group = drawn.GetOrAdd<CanvasGroup>();
    hidden.emplace_back(&group, group.Alpha());
    group.SetAlpha(0);
  };
  // Canvases are drawn in their order, and each one's tree in tree order: what comes later, such as the frame
  // around the stage, lies in front of the object and stays.
  const Canvas* own = object.GetInParents<Canvas>();
  for (Canvas* canvas : UiSystem::Current().Canvases()) {
    if (canvas == own) break;
    hide(canvas->Object());
  }
  for (const SceneObject* at = &object; at != &own->Object() && at->Parent(); at = at->Parent()) {
    for (SceneObject* sibling : at->Parent()->Children()) {
      if (sibling == at) break;
      if (sibling->Ui()) hide(*sibling);
    }
  }
  const Screenshot behind = driver.CaptureScreen();
  for (const auto& [group, alpha] : hidden) group->SetAlpha(alpha);
  const Rect bounds = ScreenBounds(*object.Ui());
  // The corners and the rim grow with the window, as the panel's picture does.
  const float canvasWidth = object.Ui()->CanvasBounds().width;
  const float scale = canvasWidth > 0 ? bounds.width / canvasWidth : 1;
  const int corner = RoundToInt(kCorner * scale);
  const int edge = RoundToInt(kEdge * scale);
  const int left = RoundToInt(bounds.x);
  const int top = RoundToInt(bounds.y);
  const int right = RoundToInt(bounds.Max().x);
  const int bottom = RoundToInt(bounds.Max().y);
  // Only the corners and the smoothed rim are left out: along the edges between them a panel must cover what lies
  // behind it too.
  const auto inCorner = [&](int x, int y) {
    return (x < left + corner || x >= right - corner) && (y < top + corner || y >= bottom - corner);
  };
  for (int y = std::max(0, top + edge); y < std::min(before.height, bottom - edge); ++y) {
    for (int x = std::max(0, left + edge); x < std::min(before.width, right - edge); ++x) {
      if (inCorner(x, y)) continue;
      const uint8_t* a = &before.pixels[static_cast<size_t>((y * before.width + x) * 4)];
      const uint8_t* b = &behind.pixels[static_cast<size_t>((y * behind.width + x) * 4)];
      for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(a[channel] - b[channel]) > kTolerance) return fmt::format("at ({}, {})", x, y);
      }
    }
  }
  return "";
}

// The screen drawn with the objects made transparent; they get their alpha back.
Screenshot CaptureWithout(Driver& driver, const std::vector<SceneObject*>& objects) {
  std::vector<std::pair<CanvasGroup*, float>> hidden;
  for (SceneObject* object : objects) {
    CanvasGroup& group = object->GetOrAdd<CanvasGroup>();
    hidden.emplace_back(&group, group.Alpha());
    group.SetAlpha(0);
  }
  Screenshot shot = driver.CaptureScreen();
  for (const auto& [group, alpha] : hidden) group->SetAlpha(alpha);
  return shot;
}

// Where the ink of `texts` crosses the rim that `panel`'s picture draws; empty when it stays inside it, a pixel clear.
// The ink is what changes when the texts are made transparent; the rim is read from the panel drawn without its
// contents, along each inked column and row: its innermost pixel, between the edge and the middle, that is not the
// colour of the panel's middle there.
std::string InkOverRim(Driver& driver, SceneObject& texts, SceneObject& panel) {
  // Between the panel's fill, which shades a little from top to bottom, and its rim.
  constexpr int kRimContrast = 40;
  constexpr int kClearance = 1;
  const Screenshot shown = driver.CaptureScreen();
  // What moves from one drawing to the next, such as a glint running along a frame, is nobody's ink.
  const Screenshot again = driver.CaptureScreen();
  const Screenshot withoutTexts = CaptureWithout(driver, {&texts});
  std::vector<SceneObject*> contents;
  for (SceneObject* child : panel.Children()) {
    if (child->Ui()) contents.push_back(child);
  }
  const Screenshot bare = CaptureWithout(driver, contents);
  const auto pixel = [](const Screenshot& shot, int x, int y) {
    return &shot.pixels[static_cast<size_t>((y * shot.width + x) * 4)];
  };
  const auto differs = [&](const uint8_t* a, const uint8_t* b, int by) {
    for (int channel = 0; channel < 3; ++channel) {
      if (std::abs(a[channel] - b[channel]) > by) return true;
    }
    return false;
  };
  const Rect bounds = ScreenBounds(*panel.Ui());
  const int left = std::max(0, RoundToInt(bounds.x));
  const int top = std::max(0, RoundToInt(bounds.y));
  const int right = std::min(shown.width, RoundToInt(bounds.Max().x));
  const int bottom = std::min(shown.height, RoundToInt(bounds.Max().y));
  const int middleX = (left + right) / 2;
  const int middleY = (top + bottom) / 2;
  const auto isRim = [&](int x, int y, int fromX, int fromY) {
    return differs(pixel(bare, x, y), pixel(bare, fromX, fromY), kRimContrast);
  };
  bool inked = false;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (!differs(pixel(shown, x, y), pixel(withoutTexts, x, y), 0) ||
          differs(pixel(shown, x, y), pixel(again, x, y), 0))
        continue;
      inked = true;
      // The rim above and below in this column, and to the left and right in this row.
      int rimTop = top - 1, rimBottom = bottom, rimLeft = left - 1, rimRight = right;
      for (int at = top; at < middleY; ++at) {
        if (isRim(x, at, x, middleY)) rimTop = at;
      }
      for (int at = bottom - 1; at > middleY; --at) {
        if (isRim(x, at, x, middleY)) rimBottom = at;
      }
      for (int at = left; at < middleX; ++at) {
        if (isRim(at, y, middleX, y)) rimLeft = at;
      }
      for (int at = right - 1; at > middleX; --at) {
        if (isRim(at, y, middleX, y)) rimRight = at;
      }
      if (y > rimTop + kClearance && y < rimBottom - kClearance && x > rimLeft + kClearance &&
          x < rimRight - kClearance)
        continue;
      return fmt::format("at ({}, {}), its rim there at rows {} and {}, columns {} and {}", x, y, rimTop, rimBottom,
                         rimLeft, rimRight);
    }
  }
  return inked ? "" : "draws no ink";
}

}  // namespace

void AddScreenCommands(Driver& driver) {
  AddTextCommands(driver);
  driver.AddCommand("wait", [&](const Arguments& args) { driver.Wait(args.Number(0)); });
  driver.AddCommand("wait-for", [&](const Arguments& args) {
    AwaitObject(
        driver, args.Word(0), [](SceneObject&) { return ""; }, args.NumberOr(1, Driver::kPatienceSeconds));
  });
  driver.AddCommand("wait-gone", [&](const Arguments& args) {
    driver.WaitWhile([&] { return FindVisible(args.Word(0)).empty() ? "" : args.Word(0) + " is still visible"; },
                     args.NumberOr(1, Driver::kPatienceSeconds));
  });
  // Stays hidden: now, and every frame after for the seconds given or for as long as another object is shown.
  driver.AddCommand("expect-gone", [&](const Arguments& args) {
    const auto shown = [&] { return FindVisible(args.Word(0)).empty() ? "" : args.Word(0) + " is visible"; };
    driver.App();
    if (const std::string found = shown(); !found.empty()) throw ScriptFailure(found);
    if (args.Count() < 2) return;
    if (args.IsNumber(1)) {
      for (int frames = RoundToInt(args.Number(1) / Driver::kFrameSeconds); frames > 0; --frames) {
        driver.Step();
        if (const std::string found = shown(); !found.empty()) throw ScriptFailure(found);
      }
      return;
    }
    driver.WaitWhile([&] {
      if (const std::string found = shown(); !found.empty()) throw ScriptFailure(found);
      return FindVisible(args.Word(1)).empty() ? std::string() : args.Word(1) + " is still visible";
    });
  });
  driver.AddCommand("expect-disabled", [&](const Arguments& args) {
    AwaitObject(driver, args.Word(0), [](SceneObject& object) {
      const Button* button = object.Get<Button>();
      return button && !button->IsInteractable() ? "" : "is not a disabled button";
    });
  });
  // A picture drawn in greys, or in its colours: a quest strip's unclaimed and claimed places, say.
  for (const bool grey : {true, false}) {
    driver.AddCommand(grey ? "expect-grey" : "expect-coloured", [&driver, grey](const Arguments& args) {
      AwaitObject(driver, args.Word(0), [grey](SceneObject& object) {
        const Graphic* graphic = object.Get<Graphic>();
        if (!graphic) return "draws nothing";
        return graphic->IsGrey() == grey ? "" : grey ? "is drawn in its colours" : "is drawn in greys";
      });
    });
  }
  driver.AddCommand("wait-enabled", [&](const Arguments& args) {
    AwaitObject(
        driver, args.Word(0),
        [](SceneObject& object) {
          const Button* button = object.Get<Button>();
          return button && button->IsInteractable() ? "" : "is not an enabled button";
        },
        args.NumberOr(1, Driver::kPatienceSeconds));
  });
  driver.AddCommand("expect-scene", [&](const Arguments& args) {
    driver.WaitWhile([&] {
      const std::string& scene = Engine::Current().SceneName();
      return scene == args.Word(0) ? "" : "the scene is " + scene;
    });
  });
  driver.AddCommand("scene", [&](const Arguments& args) {
    driver.App().GetEngine().LoadScene(args.Word(0));
    driver.Step();
  });
  driver.AddCommand("restart", [&](const Arguments&) { driver.Stop(); });
  driver.AddCommand("expect-quit", [&](const Arguments&) {
    driver.WaitWhile([&] { return driver.App().GetEngine().IsQuitRequested() ? "" : "the game goes on"; });
  });
  // The game's own restart, as after a long pause: new services, then the release start scene.
  driver.AddCommand("app-restart", [&](const Arguments&) {
    driver.App();
    AppContext::ExcuteApplicationRestart();
    driver.Step();
  });
  driver.AddCommand("skip-time", [&](const Arguments& args) { driver.SkipTime(args.Number(0)); });
  // Pins the game's own dice, as the game seeds them when it starts: what it draws next is the same whatever the
  // driver's seed and whatever came before.
  driver.AddCommand("seed", [&](const Arguments& args) {
    driver.App();
    const auto seed = static_cast<uint64_t>(args.Int(0));
    Random::Global().Seed(seed);
    Random::Cosmetic().Seed(~seed);
  });
  driver.AddCommand("development", [&](const Arguments&) { driver.Options().development = true; });
  driver.AddCommand("window", [&](const Arguments& args) { driver.Resize(args.Int(0), args.Int(1)); });
  driver.AddCommand("shot", [&](const Arguments& args) {
    driver.SaveScreenshot(args.Word(0));
    if (const std::string clipped = DescribeClippedTexts(); !clipped.empty()) {
      throw ScriptFailure(fmt::format("{}: these texts do not fit:\n{}", args.Word(0), clipped));
    }
    std::string dead;
    for (const SceneObject* button : DeadButtons()) dead += (dead.empty() ? "" : ", ") + button->Path();
    if (!dead.empty()) throw ScriptFailure("these buttons do nothing when pressed: " + dead);
  });
  driver.AddCommand("expect-fits", [&](const Arguments&) {
    driver.App();
    if (const std::string clipped = DescribeClippedTexts(); !clipped.empty()) {
      throw ScriptFailure("these texts do not fit:\n" + clipped);
    }
  });
  // Where two shown objects lie on the screen: apart (not overlapping, or as far apart as asked) or the first inside
  // the second; checked now, and then every frame for the seconds given. A name ending in "*" stands for every object
  // it matches, each by the part of it left in sight, so that a sign can be held clear of every row and text that a
  // list shows.
  const auto addPlacement = [&](const char* name, bool inside) {
    driver.AddCommand(name, [&driver, inside](const Arguments& args) {
      const auto placed = [](const std::string& name) {
        const std::vector<SceneObject*> found = FindVisible(name);
        std::vector<std::pair<const SceneObject*, Rect>> rects;
        // A fighter on a field by its name ("player1", "enemy7"): its figure as it stands at rest.
        if (found.empty()) {
          Engine::Current().SceneRoot().ForEachInChildren<FightCharControl>([&](const FightCharControl& fighter) {
            if (!rects.empty() || fighter.IsFree() || !fighter.Object().IsActiveInHierarchy() ||
                fighter.Object().Name() != name)
              return;
            const FightView* view = fighter.Object().GetInParents<FightView>();
            const Rect shown = view ? view->WorldToScreen(fighter.RestingBounds()) : Rect{};
            if (!shown.IsEmpty()) rects.emplace_back(&fighter.Object(), shown);
          });
          if (!rects.empty()) return rects;
        }
        if (found.empty()) throw ScriptFailure(name + " is not visible");
        if (!name.ends_with('*'))
          return decltype(rects){{found.front(), ScreenBounds(found.front()->GetOrAdd<UiRect>())}};
        for (SceneObject* object : found) {
          if (const Rect shown = ShownBounds(*object->Ui()); !shown.IsEmpty()) rects.emplace_back(object, shown);
        }
        return rects;
      };
      // Apart by at least this many of the window's pixels, one way or the other.
      const float gap = inside ? 0 : static_cast<float>(args.NumberOr(3, 0));
      const auto check = [&] {
        for (const auto& [first, a] : placed(args.Word(0))) {
          for (const auto& [second, b] : placed(args.Word(1))) {
            // What takes no room on the screen, such as a row whose texts are all hidden, shows nothing to keep a
            // gap from.
            if (!inside && (a.IsEmpty() || b.IsEmpty())) continue;
            const Rect common = inside ? a.Intersect(b)
                                       : Rect{a.x - gap, a.y - gap, a.width + 2 * gap, a.height + 2 * gap}.Intersect(b);
            if (inside ? common == a : common.IsEmpty()) continue;
            throw ScriptFailure(fmt::format("{} lies at ({}, {}) {}x{}, {} at ({}, {}) {}x{}", first->Path(), a.x, a.y,
                                            a.width, a.height, second->Path(), b.x, b.y, b.width, b.height));
          }
        }
      };
      driver.App();
      check();
      for (int frames = RoundToInt(args.NumberOr(2, 0) / Driver::kFrameSeconds); frames > 0; --frames) {
        driver.Step();
        check();
      }
    });
  };
  addPlacement("expect-apart", false);
  addPlacement("expect-inside", true);
  driver.AddCommand("expect-opaque", [&](const Arguments& args) {
    driver.App();
    const std::vector<SceneObject*> found = FindVisible(args.Word(0));
    if (found.empty()) throw ScriptFailure(args.Word(0) + " is not visible");
    if (const std::string through = ShowsThrough(driver, *found.front()); !through.empty())
      throw ScriptFailure(args.Word(0) + " lets what lies behind it show through " + through);
  });
  // The texts' ink lies inside the rim that the panel's picture draws, a pixel clear of it, however the texts are
  // laid out.
  driver.AddCommand("expect-ink-inside", [&](const Arguments& args) {
    driver.App();
    const std::vector<SceneObject*> texts = FindVisible(args.Word(0));
    const std::vector<SceneObject*> panel = FindVisible(args.Word(1));
    if (texts.empty()) throw ScriptFailure(args.Word(0) + " is not visible");
    if (panel.empty()) throw ScriptFailure(args.Word(1) + " is not visible");
    if (const std::string over = InkOverRim(driver, *texts.front(), *panel.front()); !over.empty())
      throw ScriptFailure(args.Word(0) + " reaches over the rim of " + args.Word(1) + " " + over);
  });
  // `reveal KIND ID …`: the gacha opening of the page shown reveals these finds (`relic`, `stone` or `soul` and its
  // number), as though a draw had brought them, so that any grade's reveal can be looked at.
  driver.AddCommand("reveal", [&](const Arguments& args) {
    driver.App();
    GachaItemOpenUI* overlay = nullptr;
    Engine::Current().SceneRoot().ForEachInChildren<GachaItemOpenUI>(
        [&overlay](GachaItemOpenUI& found) { overlay = &found; });
    if (!overlay) throw ScriptFailure("no gacha opening on this screen");
    using Kind = std::pair<std::string_view, RewardItemType>;
    const Kind kinds[] = {{"relic", RewardItemType::Relic},
                          {"stone", RewardItemType::NineStoneItem},
                          {"soul", RewardItemType::SoulStone}};
    std::vector<QORRewardInfo> finds;
    for (size_t i = 0; i + 1 < args.Count(); i += 2) {
      const auto* kind = std::ranges::find(kinds, std::string_view(args.Word(i)), &Kind::first);
      if (kind == std::end(kinds)) throw ScriptFailure("no find of the kind " + args.Word(i));
      finds.push_back({kind->second, args.Int(i + 1), 1});
    }
    const bool stones = !finds.empty() && finds.front().TypeId == RewardItemType::NineStoneItem;
    overlay->BeginDraw(stones ? GachaType::NineStoneDefault : GachaType::RelicJewel, [] {});
    overlay->OnReceiveRewards(&finds);
  });
  driver.AddCommand("tree", [&](const Arguments& args) {
    driver.App();
    fmt::print("{}", DescribeTree(args.Count() > 0 ? args.Word(0) : ""));
  });
}

}  // namespace morvane
