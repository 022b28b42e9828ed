"""Fight items, shop products and rewarded adverts."""
from collections import namedtuple

from .book import gold, jewels, medals, souls, time_pieces
from .heroes import HEROES
from .parts import HIDE, ORE, material_number

# Chests hand out the three wagers and the royal stone under exactly these numbers.
SPINS, COPPER_WAGER, SILVER_WAGER, GOLDEN_WAGER = 60001, 60003, 60005, 60007
FEVER, ROYAL_STONE, ENDLESS_REEL, FORTUNE = 50001, 50002, 50003, 50004

# number: (name, type, amount, description)
USING_ITEMS = {
    SPINS: ("Spin", "SpinCount", 1, "One more pull of the lever."),
    COPPER_WAGER: ("Copper Wager", "SlotBettingUp", 1, "Bet +1 on a spin. One is spent with each spin."),
    SILVER_WAGER: ("Silver Wager", "SlotBettingUp", 3, "Bet +3 on a spin. One is spent with each spin."),
    GOLDEN_WAGER: ("Golden Wager", "SlotBettingUp", 6, "Bet +6 on a spin. One is spent with each spin."),
}
# number: (name, type, amount, seconds or 0 for one use, description)
BUFF_ITEMS = {
    FEVER: ("Gambler's Fever", "SlotBettingUp", 2, 600, "Bet +2 on every spin while it lasts."),
    ROYAL_STONE: ("Royal Stone", "WildCardSlot", 1, 0, "The centre of the reels is wild for one spin."),
    ENDLESS_REEL: ("Endless Reel", "UnlimitedSpin", 0, 300, "Spins are free while it lasts, except in boss lairs."),
    FORTUNE: ("Fortune's Favour", "UnlimitedSpinAndSlotBettingUp", 2, 600, "Free spins and bet +2 while it lasts."),
}

SOURCE_OF_REWARD = {
    "PartsConsumItem": "PartsComsum", "SoulStone": "HeroSoulSton", "RelicJewelGachaCoin": "RelicJewelGachaGoin",
    "BossDungeonEnterCoin": "BossDgEnterCoin",
}

Shelf = namedtuple("Shelf", "categories sub_category picture")
SPECIAL = Shelf(("LobbyShop",), 0, {"ImageWidth": 240, "ImageHeight": 240, "ContorlUIHeight": 400})
RECOMMENDED = Shelf(("LobbyShop",), 1, {"ImageWidth": 180, "ImageHeight": 180, "ContorlUIHeight": 330})
GOODS = Shelf(("LobbyShop",), 2, None)
ANY_FIGHT = Shelf(("NormalFight", "BossFight"), 0, None)
NORMAL_FIGHT = Shelf(("NormalFight",), 0, None)


def using(number, count):
    return "FightUsingItem", number, count


def buffs(number, count=1):
    return "FightBuffItem", number, count


def chance_items(number, count):
    return "PartsBuildBuffItem", number, count


def cents(price):
    return "Cash", 0, price


def materials(tier, count):
    return [("PartsConsumItem", material_number(tier, sort), count) for sort in (ORE, HIDE)]


# An empty icon shows the product's one item; a limit of 0 is none.
Product = namedtuple("Product", "shelf name icon price goods text limit", defaults=(0,))
PRODUCTS = {
    101: Product(SPECIAL, "Squire's Kit: 500 Jewels, Gold and Medals", "starter_pack", cents(299),
                 [jewels(500), gold(10000), medals(300)], "500 jewels, 10,000 gold and 300 hero medals.", 1),
    102: Product(SPECIAL, "Fellowship: 40 Souls of Every Hero", "soul_pack", cents(799),
                 [souls(hero, 40) for hero in HEROES], "40 soul stones for each of the four heroes.", 2),
    103: Product(SPECIAL, "Reliquary: 10 Draws and Fate's Wheel", "relic_pack", cents(999),
                 [("RelicJewelGachaCoin", 0, 10), ("Relic", 130, 3)], "10 relic draws and 3 of Fate's Wheel.", 3),
    201: Product(RECOMMENDED, "200 Jewels", "jewels_small", cents(199), [jewels(200)], "A glittering handful."),
    202: Product(RECOMMENDED, "1,100 Jewels", "jewels_medium", cents(999), [jewels(1100)], "A pouch with a good heft."),
    203: Product(RECOMMENDED, "3,600 Jewels", "jewels_large", cents(2999), [jewels(3600)], "A dragon's small change."),
    301: Product(GOODS, "Purse of Gold", "gold_small", jewels(40), [gold(4000)], "4,000 gold."),
    302: Product(GOODS, "Coffer of Gold", "gold_large", jewels(350), [gold(45000)], "45,000 gold."),
    303: Product(GOODS, "Medals of Valour", "medals", jewels(60), [medals(300)], "300 hero medals for the smithy."),
    304: Product(GOODS, "Time Pieces", "", jewels(40), [time_pieces(20)], "20 time pieces to spend in a fight."),
    305: Product(GOODS, "Lair Coins", "boss_coin", jewels(45), [("BossDungeonEnterCoin", 0, 5)],
                 "5 more visits to the boss lairs."),
    306: Product(GOODS, "Templar Seals", "templar_coin", jewels(80), [("TemplarsPointCoin", 0, 5)],
                 "5 seals, each multiplying the templar points of one run."),
    307: Product(GOODS, "Relic Tokens", "gacha_coin", time_pieces(120), [("RelicJewelGachaCoin", 0, 2)],
                 "2 free jewel draws of relics."),
    308: Product(GOODS, "Apprentice's Crate", "materials_small", gold(1500), materials(1, 5),
                 "5 Bog Iron and 5 Wolf Hide."),
    309: Product(GOODS, "Master's Crate", "materials_large", gold(15000), materials(3, 8),
                 "8 Glimmer Silver and 8 Rime Fur."),
    310: Product(GOODS, "Smith's Clover", "clover", gold(3000), [chance_items(20001, 1)], "Crafting chance +10%."),
    311: Product(GOODS, "Runed Hammer", "hammer", medals(400), [chance_items(20002, 1)], "Crafting chance +25%."),
    312: Product(GOODS, "Anvil of the Ancients", "anvil", jewels(150), [chance_items(20003, 1)],
                 "Crafting chance +60%."),
    **{320 + number: Product(GOODS, f"Soul of {hero.name}", f"soul_{number}", jewels(80), [souls(number, 20)],
                             f"20 soul stones of {hero.name}, {hero.title.replace('The ', 'the ')}.")
       for number, hero in HEROES.items()},
    401: Product(ANY_FIGHT, "10 Spins", "", time_pieces(5), [using(SPINS, 10)], "Ten spins, right now."),
    402: Product(ANY_FIGHT, "30 Spins", "spins_large", jewels(20), [using(SPINS, 30)], "Thirty spins, right now."),
    403: Product(ANY_FIGHT, "10 Copper Wagers", "", gold(600), [using(COPPER_WAGER, 10)], "Bet +1 on ten spins."),
    404: Product(ANY_FIGHT, "10 Silver Wagers", "", time_pieces(10), [using(SILVER_WAGER, 10)], "Bet +3 on ten spins."),
    405: Product(ANY_FIGHT, "10 Golden Wagers", "", jewels(35), [using(GOLDEN_WAGER, 10)], "Bet +6 on ten spins."),
    406: Product(ANY_FIGHT, "10 Royal Stones", "", jewels(25), [buffs(ROYAL_STONE, 10)], "A wild centre on ten spins."),
    407: Product(ANY_FIGHT, "Gambler's Fever", "", time_pieces(20), [buffs(FEVER)], "Bet +2 for 10 minutes."),
    408: Product(NORMAL_FIGHT, "Endless Reel", "", time_pieces(30), [buffs(ENDLESS_REEL)], "Free spins for 5 minutes."),
    409: Product(NORMAL_FIGHT, "Fortune's Favour", "", jewels(120), [buffs(FORTUNE)],
                 "Free spins and bet +2 for 10 minutes."),
}

# number: (name, categories, views a day, seconds between views, reward, description). The gacha page shows number 4.
ADVERTS = {
    1: ("Crier's Blessing", ("NormalFight",), 5, 600, buffs(ENDLESS_REEL), "Watch for 5 minutes of free spins."),
    2: ("A Stranger's Stake", ("NormalFight", "BossFight"), 5, 300, using(SILVER_WAGER, 5), "Watch for 5 Silver Wagers."),
    3: ("Travelling Players", ("LobbyShop",), 5, 300, jewels(15), "Watch for 15 jewels."),
    4: ("Pedlar's Sample", ("LobbyGacha",), 3, 1800, ("RelicJewelGachaCoin", 0, 1), "Watch for a free relic draw."),
    5: ("Merchant's Pitch", ("LobbyShop",), 5, 300, gold(1500), "Watch for 1,500 gold."),
}


def write_product(book, number, product):
    kinds, identities, counts = zip(*product.goods)
    book.row("ShopItemConfig", {
        "ProductId": number, "AvailableToPurchase": True, "PriceUnit": product.price[0], "Price": product.price[2],
        "PurchaseCount": product.limit, "Category": product.shelf.categories,
        "SubCategory": product.shelf.sub_category, "Icon": product.icon,
        "SrcItemPos": [SOURCE_OF_REWARD.get(kind, kind) for kind in kinds], "SrcItemNumber": identities,
        "SrcItemCount": counts})
    if product.shelf.picture:
        book.row("LobbyShopProductConfigs", {"ProductId": number, **product.shelf.picture})
    book.text(f"shop/product/name/{number}", product.name)
    book.text(f"shop/product/desc/{number}", product.text)


def write(book):
    for number, (name, kind, value, text) in USING_ITEMS.items():
        book.row("UsingItemConfig",
                 {"ItemNumber": number, "ItemType": kind, "Parm": value, "ImmediateUse": number == SPINS})
        book.text(f"using item/name/{number}", name)
        book.text(f"using item/desc/{number}", text)
    for number, (name, kind, value, seconds, text) in BUFF_ITEMS.items():
        book.row("BuffItemConfig", {"ItemNumber": number, "ItemType": kind, "TimeLimit": seconds, "Parm": value,
                                    "VisibleIcon": True, "ImmediateUse": True})
        book.text(f"buff item/name/{number}", name)
        book.text(f"buff item/desc/{number}", text)
    for number, product in PRODUCTS.items():
        write_product(book, number, product)
    for number, (name, categories, views, seconds, (kind, identity, count), text) in ADVERTS.items():
        book.row("VideoAds", {
            "UniqNumber": number, "Available": True, "Count": views, "Interval": seconds, "Category": categories,
            "SubCategory": 0, "RewardType": kind, "RewardDefID": identity, "RewardCount": count,
            "PlacementId": f"rewarded-{number}"})
        book.text(f"ads/name/{number}", name)
        book.text(f"ads/desc/{number}", text)
