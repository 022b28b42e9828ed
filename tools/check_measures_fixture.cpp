// Lines that the measure check must list end in "bad"; it must list no other. Never built.
Box BuyButton(Box parent, float width);
// The height comes third here, so a bare number there counts while the name before it does not.
Box Pill(const Box& parent, std::string name, float height);
// Only the class name tells this Build from the Reels::Build below, whose bare 3 must not be
// listed.
SceneObject& Mark::Build(const BoxParent& parent, float markSize);

void Layout(Box box) {
  box.Width(300);                                                // bad
  box.Size(theme::kGap, 48.5f);                                  // bad
  box.Offset(theme::kMargin, -8);                                // bad
  // Arithmetic on bare numbers alone is still a bare measure.
  box.Width(2 * 150);                                            // bad
  box.Height(300 / 1);                                           // bad
  // One bare number inside max is enough, even beside a variable.
  box.Icon("b", "", std::max(40.0f, width));                     // bad
  box.Icon("b", "", static_cast<float>(36));                     // bad
  BuyButton(box, 190);                                           // bad
  Pill(box, "Count", 60);                                        // bad
  Mark::Build(box, 18);                                          // bad
  // Colours count too, whether spelled with a type, in plain braces or through a Color function.
  box.Tint(Color{0.5f, 0.5f, 0.5f, 1});                          // bad
  box.Tint(Color(0, 0, 0, 1));                                   // bad
  image.SetColor({1, 1, 1, 1});                                  // bad
  box.Solid("Shade", {0, 0, 0, 0.5f});                           // bad
  const TextStyle style{.color = {1, 0.9f, 0, 1}};               // bad
  label.SetColor(Color::White());                                // bad
  label.SetColor(Color::Hex(0x241c46));                          // bad
  // Zero is allowed as a measure.
  box.Width(0).Height(0.0f).Gap(0);
  // Numbers may scale a named measure.
  box.Width(2 * theme::kGap).Height(theme::kButtonHeight / 2);
  box.Size(kIcon * 1.5f, theme::kTouchSize * 2 / 3);
  // The 1 belongs to the inner call and is no measure.
  box.Icon("Mark", SlotReels::SymbolSprite(1), theme::kMarkIcon);
  box.Icon(FormatText("Mark{0}", i + 1), "sprites/ui/icon/star", theme::kMarkIcon);
  box.Width(std::max(theme::kButtonWidth, width));
  BuyButton(box, theme::kWideButtonWidth);
  Reels::Build(box, 3);
  // Digits inside a string must not be taken for a measure.
  label.SetText(FormatText("<color={0}>{1}</color> (36)", tag, text));
  label.SetColor(theme::kGold.WithA(0.5f));
  box.Tint(theme::kMuted);
}
