"""What the content modules share: the book that they write into, grades, rewards and attribute units."""

GRADES = (None, "Normal", "Magic", "Rare", "Epic", "Hero", "Legend")

# How much of each attribute is worth about the same to a player. Relics, stones and parts hand out multiples.
ATTRIBUTE_UNITS = {
    "MaxHP": 24, "MaxHPPer": 1, "HpRechargePerSec": 0.5, "SlotDamage": 0.7, "SlotDamagePer": 1.2,
    "WeaponDamage": 1.6, "WeaponDamagePer": 1, "MagicDamage": 1.2, "MagicDamagePer": 2, "Defense": 0.8,
    "MagicDefense": 2, "AttackSpeedPer": 0.6, "MoveSpeedPer": 1, "CriticalDamagePer": 2.5, "CriticalProb": 0.25,
    "DodgeProb": 0.2, "DodgeDamage": 4, "SlotBetting": 0.08, "SlotMaxSpin": 0.3, "Strength": 1, "Dexterity": 1,
    "Vitality": 1, "Energy": 1, "ResultGoldAddPer": 1.5, "ResultHeroMedalAddPer": 1.5, "TemplarsPointAddPer": 2,
}


class Book:
    """The tables of the configuration document and the English texts of their records."""

    def __init__(self):
        self.tables = {}
        self.texts = {}

    def row(self, table, row):
        self.tables.setdefault(table, []).append(row)

    def settings(self, table, values):
        self.tables[table] = values

    def text(self, key, text):
        assert key not in self.texts, key
        self.texts[key] = text


def is_fractional(attribute):
    """False for the attributes that the fight rounds down to whole numbers."""
    return attribute.endswith(("Per", "Prob", "PerSec"))


def amount(attribute, units):
    """The value of so many units of an attribute, never so small that the fight would round it away."""
    value = ATTRIBUTE_UNITS[attribute] * units
    return max(0.1, round(value, 1)) if is_fractional(attribute) else max(1, round(value))


def tidy(value):
    """A price or reward rounded to two significant digits."""
    return max(1, round(float(f"{value:.2g}")))


def reward_lists(rewards):
    """The three parallel lists of a row that grants (kind, identity, count) rewards."""
    return dict(zip(("RewardType", "RewardIdentity", "RewardCount"), map(list, zip(*rewards))))


def gold(count):
    return "Gold", 0, count


def jewels(count):
    return "Jewel", 0, count


def medals(count):
    return "HeroMedal", 0, count


def time_pieces(count):
    return "TimePiece", 0, count


def souls(hero, count):
    return "SoulStone", hero, count
