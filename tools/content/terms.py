"""The names of attributes, grades, currencies and kinds of item."""
from .book import GRADES

ATTRIBUTE_NAMES = {
    "MaxHP": "Health", "MaxHPPer": "Health", "HpRechargePerSec": "Health per Second", "SlotDamage": "Spin Damage",
    "SlotDamagePer": "Spin Damage", "WeaponDamage": "Weapon Damage", "WeaponDamagePer": "Weapon Damage",
    "MagicDamage": "Magic Damage", "MagicDamagePer": "Magic Damage", "Defense": "Defence",
    "MagicDefense": "Magic Defence", "AttackSpeedPer": "Attack Speed", "MoveSpeedPer": "Move Speed",
    "CriticalDamagePer": "Critical Damage", "CriticalProb": "Critical Chance", "DodgeDamage": "Damage Dodged",
    "DodgeProb": "Dodge Chance", "SlotBetting": "Bet", "SlotMaxSpin": "Spins", "Strength": "Strength",
    "Dexterity": "Dexterity", "Vitality": "Vitality", "Energy": "Energy", "AttackSpeed": "Attack Speed",
    "MoveSpeed": "Move Speed", "ResultGoldAddPer": "Bonus Gold", "ResultHeroMedalAddPer": "Bonus Medals",
    "TemplarsPointAddPer": "Templar Points", "TakeRelicItem": "Relic",
}

TERMS = {
    "possession/gold": "Gold", "possession/jewel": "Jewels", "possession/heromedal": "Hero Medals",
    "possession/timepiece": "Time Pieces", "possession/counsumitem": "Material",
    "common/partsbuildbuffitem": "Crafting Charm", "common/relic": "Relic", "common/soulstone": "Soul Stone",
    "common/usingitem": "Fight Item", "common/buffitem": "Blessing", "common/ninestone": "Stone",
    "common/fmt/item grade": "{0}",
    "consum usage/heroparts/weapon": "Weapon", "consum usage/heroparts/body": "Armour",
    "consum usage/heroparts/hand": "Gloves", "consum usage/heroparts/ring": "Ring", "consum usage/heroparts/foot": "Boots",
    "chest/name/normal": "Wooden Chest", "chest/name/magic": "Enchanted Chest", "chest/name/rare": "Knight's Chest",
    "chest/name/epic": "Royal Chest",
}


def value_format(attribute):
    if attribute.endswith(("Per", "Prob")):
        return "{0:0.#}%"
    return "{0:0.##}" if attribute.endswith(("Speed", "PerSec")) else "{0:N0}"


def write(book):
    for attribute, name in ATTRIBUTE_NAMES.items():
        book.text(f"attr/name/{attribute.lower()}", name)
        book.text(f"attr/fmt/{attribute.lower()}", value_format(attribute))
    # A relic shown before any grade, as the shop's pools show it; a stone always has a grade.
    book.text("relic/grade/none", "Ungraded Relic")
    for grade in GRADES[1:]:
        book.text(f"relic/grade/{grade.lower()}", f"{grade} Relic")
        book.text(f"stone/grade/{grade.lower()}", f"{grade} Stone")
    for key, text in TERMS.items():
        book.text(key, text)
