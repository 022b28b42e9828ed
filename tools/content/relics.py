"""Relics, their deck slots and the relic gacha."""
from .book import GRADES, amount, tidy

COPIES_FOR_GRADE = (1, 2, 4, 7, 12, 20)
# Attribute units per grade: what every owned grade adds for good, and what the relic adds while in the deck.
OWNED_UNITS, EQUIPPED_UNITS = 0.6, 5
SLOT_UNLOCK_KILLS = (0, 15, 45, 110, 240)

GOLD_DRAW_PRICE, GOLD_DRAW_GROWTH, GOLD_DRAW_LEVELS, DRAWS_PER_LEVEL = 500, 1.35, 15, 5
JEWEL_DRAW_PRICES = (60, 70, 80, 90, 100, 120, 140, 160, 180, 200)

COMMON, RARE, TROPHY = 1, 1.4, 1.9
# How a relic ranks among the others, which its reveal shows: a boss trophy rings loudest.
RARITY_NAMES = {COMMON: "Common", RARE: "Rare", TROPHY: "Trophy"}

# (name, strength, attribute while owned, attribute while equipped, description), numbered from 101.
RELICS = dict(enumerate((
    ("Whetstone", COMMON, "WeaponDamage", "WeaponDamage", "Worn hollow by a soldier who never slept."),
    ("Oaken Buckler", COMMON, "Defense", "Defense", "More splinter than shield, and it has not failed yet."),
    ("Troll Heart", COMMON, "MaxHP", "HpRechargePerSec", "It has not noticed that the troll is gone."),
    ("Bone Dice", COMMON, "SlotDamage", "SlotDamagePer", "Carved from a gambler who ran out of other stakes."),
    ("Raven Quill", COMMON, "Dexterity", "AttackSpeedPer", "Writes the last word before you think of it."),
    ("Wolf Fang", COMMON, "CriticalDamagePer", "CriticalProb", "It still knows where the throat is."),
    ("Pilgrim's Lantern", COMMON, "MagicDefense", "MagicDefense", "Curses shy away from its small, stubborn light."),
    ("Miser's Purse", COMMON, "ResultGoldAddPer", "ResultGoldAddPer", "Coins go in. It takes both hands to get one out."),
    ("Mead Horn", COMMON, "Vitality", "MaxHP", "One swallow and the wound seems somebody else's."),
    ("Hexed Candle", COMMON, "MagicDamage", "MagicDamage", "Burns cold, and leans towards your enemies."),
    ("Lucky Horseshoe", COMMON, "SlotDamagePer", "SlotMaxSpin", "The horse was less fortunate."),
    ("Wayfarer's Compass", COMMON, "MoveSpeedPer", "MoveSpeedPer", "Points to the nearest trouble."),
    ("Iron Helm", COMMON, "MaxHP", "MaxHPPer", "Every dent is a day its wearer went home."),
    ("War Drum", COMMON, "Strength", "WeaponDamagePer", "The arm keeps time whether it wants to or not."),
    ("Gloomcap", COMMON, "Energy", "SlotDamage", "Nibble it and the reels seem to slow down."),
    ("Veteran's Banner", COMMON, "ResultHeroMedalAddPer", "ResultHeroMedalAddPer", "Never once carried backwards."),
    ("Moth Charm", COMMON, "Dexterity", "DodgeProb", "Blows land where you were a wingbeat ago."),
    ("Chapel Bell", COMMON, "TemplarsPointAddPer", "TemplarsPointAddPer", "The Order hears of every deed it rings for."),
    ("Gaoler's Key", COMMON, "Defense", "CriticalDamagePer", "Finds the gap in any armour."),
    ("Scroll of Sparks", COMMON, "MagicDamagePer", "MagicDamagePer", "Read aloud, at arm's length."),
    ("Chalice of Dawn", RARE, "MaxHPPer", "HpRechargePerSec", "Fills by a drop each time someone gives thanks."),
    ("Seer's Orb", RARE, "Energy", "SlotDamagePer", "Shows the next spin, a moment too late to help."),
    ("Black Grimoire", RARE, "MagicDamagePer", "MagicDamagePer", "It turns its own pages, and skips the warnings."),
    ("Thief's Hourglass", RARE, "AttackSpeedPer", "AttackSpeedPer", "Each grain is a second stolen from a foe."),
    ("Jester's Mask", RARE, "SlotDamagePer", "SlotBetting", "Whispers: double it."),
    ("Phoenix Plume", RARE, "HpRechargePerSec", "MaxHPPer", "Warm as a promise to come back."),
    ("Basilisk Eye", RARE, "CriticalProb", "CriticalDamagePer", "Foes hold very still for it."),
    ("Mirror Shield", RARE, "MagicDefense", "Defense", "Sorcerers hate what they see in it."),
    ("Storm in a Bottle", RARE, "WeaponDamagePer", "AttackSpeedPer", "Do not shake. Do not uncork. Do not listen."),
    ("Fate's Wheel", RARE, "SlotDamage", "SlotMaxSpin", "There is always one more turn in it."),
    ("Titan's Knuckle", RARE, "Strength", "WeaponDamagePer", "A ring for a titan, a burden for anyone else."),
    ("Siren's Harp", RARE, "DodgeProb", "DodgeProb", "Swords forget what they were swung for."),
    ("Rootmaw's Acorn", TROPHY, "Vitality", "MaxHPPer", "Keep it away from soil."),
    ("Barrow Crown", TROPHY, "ResultGoldAddPer", "WeaponDamagePer", "Nine hundred years on the same skull."),
    ("Brood Egg", TROPHY, "CriticalDamagePer", "CriticalProb", "Something inside taps back."),
    ("Colossus Core", TROPHY, "Defense", "Defense", "The one thought of a mountain: endure."),
    ("Hrimgar's Tusk", TROPHY, "WeaponDamage", "CriticalDamagePer", "Winter, sharpened to a point."),
    ("Pharaoh's Scarab", TROPHY, "SlotDamagePer", "SlotBetting", "He wagered eternity on it, and nearly won."),
    ("Pyrelord's Skull", TROPHY, "WeaponDamagePer", "AttackSpeedPer", "The temper outlived the demon."),
    ("Morvath's Tear", TROPHY, "MaxHPPer", "SlotDamagePer", "The dragon wept once, for the kingdom it ate."),
), 101))


def numbers_of(*strengths):
    return [number for number, relic in RELICS.items() if relic[1] in strengths]


def write(book):
    for number, (name, strength, owned, equipped, text) in RELICS.items():
        for grade, copies in enumerate(COPIES_FOR_GRADE, 1):
            book.row("RelicConfigScript", {
                "ItemNumber": number, "Grade": GRADES[grade], "GradeCost": copies,
                "AttrIDs": [owned], "AttrValues": [amount(owned, OWNED_UNITS * strength * grade)],
                "PutOnAttrIDs": [equipped], "PutOnAttrValues": [amount(equipped, EQUIPPED_UNITS * strength * grade)]})
        book.row("RelicRarity", {"ItemNumber": number, "Rarity": RARITY_NAMES[strength]})
        book.text(f"relic/name/{number}", name)
        book.text(f"relic/desc/{number}", text)

    for index, kills in enumerate(SLOT_UNLOCK_KILLS):
        book.row("RelicSlotCost", {"Index": index, "killCount": kills})

    book.settings("RelicGachaConfigs", {
        "GoldGachaRange": numbers_of(COMMON), "JewelGachaRange": numbers_of(COMMON)[-4:] + numbers_of(RARE),
        "GoldGachaItemCount": 3, "JewelGachaItemCount": 5, "DailyGoldGachaCount": 20,
        "TodayGachaRange": numbers_of(COMMON, RARE, TROPHY),
        "RefreshPrice": [5, 10, 15, 20, 30], "TodayGachaPrice": [20, 30, 40, 50, 60]})
    for attempt, price in enumerate(JEWEL_DRAW_PRICES, 1):
        book.row("JewelGachaConfigs", {"TryCount": attempt, "Price": price})
    for level in range(1, GOLD_DRAW_LEVELS + 1):
        book.row("GoldGachaConfigs", {"Level": level, "TryCount": DRAWS_PER_LEVEL * level,
                                      "Price": tidy(GOLD_DRAW_PRICE * GOLD_DRAW_GROWTH**(level - 1))})
