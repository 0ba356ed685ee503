// Reference probes: each plants one reference of one kind into an adventure
// (in a record of its own, labelled "probe", or in a field of the player,
// the header or the first room) and reads it back afterwards. The reading
// holds the reference first and then the fields that go with it; it is empty
// when the restriction, action or walk step that carried it is gone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generator/references.h"
#include "model/adventure.h"

namespace vortan::test {

using Reading = std::optional<std::vector<i32>>;

struct Probe {
    std::string name;
    std::function<i32(int)> encode;  // position in the numbering -> stored value
    std::function<void(Adventure&, i32)> plant;
    std::function<Reading(const Adventure&)> read;
    Reading gone;  // what is left when the record it names goes away
};

std::vector<Probe> room_probes();
std::vector<Probe> task_probes();
std::vector<Probe> character_probes();
std::vector<Probe> variable_probes();
std::vector<Probe> room_group_probes();
std::vector<Probe> class_probes(ObjectClass cls);
std::vector<Probe> object_table_probes();

}  // namespace vortan::test
