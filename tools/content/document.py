"""Writes the configuration document and its English texts, one row a line."""
import json

from . import dungeons, heroes, monsters, parts, progress, relics, shop, stones, terms
from .book import Book

MODEL_VERSION = 2

CONFIG_INFO = {
    "Version": MODEL_VERSION,
    "RelicSlotCancelCost": 5,
    "StoneEquipCancelCost": 5,
    "StoneGroupEquipCancelCost": 10,
    "MaxCriticalProb": 60,
    "MaxCriticalDamagePer": 400,
    "MaxDodgeProb": 40,
    "DefenseLvMul": 5,
    "MaxMagicDefensePer": 50,
    "BettingWeightePer": 50,
    "PotionHpRechargeX1": 12,
    "PotionHpRechargeX2": 45,
    "NoticeHomePageUrl": "https://morvane.example/notice",
    "TemplarsMultiplePrice": 20,
}

TEXTS_HEADER = {"version": 1, "module version": 1, "updated": "2025-01-01T00:00:00Z", "language": "English"}


def lay_out(document):
    def member(key, value):
        if not isinstance(value, list):
            return f'  "{key}": {json.dumps(value)}'
        rows = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in value)
        return f'  "{key}": [\n{rows}\n  ]'

    return "{\n" + ",\n".join(member(key, value) for key, value in document.items()) + "\n}\n"


def generate():
    book = Book()
    book.settings("ConfigInfo", CONFIG_INFO)
    for topic in (heroes, parts, relics, stones, monsters, dungeons, shop, progress, terms):
        topic.write(book)
    yield "data/gameconfig.json", lay_out(book.tables)
    rows = [list(row) for row in book.texts.items()]
    yield "data/translations/content.json", lay_out({**TEXTS_HEADER, "translations": rows})
