// The rules of the equipment screens that need no display: the supplier chain, the pages of the storage
// bag, the places a card wears, the strength line, the upgrade's materials and preview, the handbook's
// entries and the synthesis materials.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/modules/DataModules/Equipment.h"
#include "game/modules/DataModules/UserEquipment.h"

namespace dugout {

namespace DataModules {
struct TeamPlayer;
}

struct EquipRules {
    using Piece = std::shared_ptr<UserEquipment>;
    using Pieces = std::vector<Piece>;
    using Catalogue = std::map<int, std::shared_ptr<Equipment>>;

    // The supplier now open: the number of binary digits of the supplier state (1 for 0 and 1).
    static int supplierOf(long long equipProviderState);
    // The most cells of the storage bag that a screen lays out. The bag grows a cell at a time, for coupons:
    // no club comes near this many, and a size past it (a statistics record spoilt on its way) is laid out as
    // this many, not as a billion cells that would fill the memory.
    static constexpr int MOST_SHOWN_CELLS = 10000;
    static int shownStorage(int storageSize);
    // Pages of 12 cells for a storage size: always one more cell than fits, so a locked cell shows.
    static int storagePages(int storageSize, int perPage = 12);
    // A worn place's status: open with a piece, empty with the plus, or locked.
    static int placeStatus(int index, int openCount, int pieceCount, int footballerType);

    // The strength line: the base value rounded half up and the green bonus, when the card wears a piece.
    struct Strength {
        int base = 0;
        int bonus = 0;
        bool worn = false;
    };
    static Strength strengthOf(const DataModules::TeamPlayer& card);

    // An entry of a per-quality list; one the list lacks counts as 0.
    static int entryAt(const std::vector<int>& list, int index);
    static double entryAt(const std::vector<double>& list, int index);
    // The experience a material gives: its quality's entry, without its own gathered experience.
    static int materialExp(const UserEquipment& piece);

    // The catalogue row of a kind (slot type and footballer) at a level.
    static std::shared_ptr<Equipment> rowOf(const Catalogue& all, int type, int exclusivePlayerId, int grade);
    // The storage pieces that may feed `target`, in the bag's order.
    static Pieces upgradeCandidates(const UserEquipment& target, const Pieces& bag);
    // The row whose values the upgrade preview shows once `exp` more experience is added, or none.
    static std::shared_ptr<Equipment> previewRow(const Catalogue& all, const UserEquipment& piece, int exp);
    // How much strength an exclusive piece's attribute pairs bring a footballer of that position.
    static int pieceStrength(int position, const Equipment& piece);

    // The eight attributes in their shown order, with their name texts.
    static const std::vector<std::pair<int Equipment::*, long long>>& attributes();

    // The handbook's entries.
    struct Entry {
        int tab = 2;
        int type = 0, quality = 0;         // a general entry's kind
        std::shared_ptr<Equipment> equip;  // an exclusive entry's row
        Pieces owned;                      // sorted, without the action tile
    };
    // One kind's entry, with its owned pieces sorted; the caller keeps it only when it owns any.
    static Entry generalEntry(int type, int quality, const Pieces& unworn, const std::map<int, Pieces>& worn);
    static Entry exclusiveEntry(const std::shared_ptr<Equipment>& row, const Pieces& unworn,
                                const std::map<int, Pieces>& worn);
    static std::vector<Entry> generalEntries(const Pieces& unworn, const std::map<int, Pieces>& worn);
    static std::vector<Entry> exclusiveEntries(const Catalogue& all, const Pieces& unworn,
                                               const std::map<int, Pieces>& worn);
    // Filter option 1..4 keeps slot type 4, 1, 2, 3; option 0 keeps everything.
    static bool passesFilter(int option, int type);

    // The synthesis materials of an exclusive row; none when the text does not decode or lacks a key.
    struct Material {
        long long fp = 0;
        int propId = 0, propCount = 0;
        int types[2] = {0, 0}, qualities[2] = {0, 0}, counts[2] = {0, 0};
        double chipNum = 0;
    };
    static std::optional<Material> decodeMaterial(const std::string& text);
    // The attribute lines of a row as the synthesis screen writes them; text 106704 when all are 0.
    static std::string propertyText(const Equipment& row);
    // The first exclusive row of grade 1, in catalogue-id order.
    static std::shared_ptr<Equipment> fallbackExclusive(const Catalogue& all);
};

}  // namespace dugout
