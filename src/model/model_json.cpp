/*
 * Converts a model record to and from its JSON form through one field list, describeModel. That
 * list is run with a JsonWriter to build the JSON or with a JsonReader to fill the record, so the
 * names, order and nesting of the two directions cannot drift apart. The writer turns each field
 * into a member of an ordered JSON object. The reader checks each value's type and range, fails on
 * unknown fields with a path such as joints[2].angle, and keeps declared counts for checkCounts.
 * After reading, modelFromJson checks materials, per-joint lists, the user-defined PDF and the
 * joint geometry against each other, fills mirrored fields that were left out, and stamps the
 * program version.
 */
#include "model/model_json.h"

#include "geometry/joint_geometry.h"
#include "model/ansi_text.h"
#include "model/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelvo {

namespace {

using Json = nlohmann::ordered_json;

// JSON numbers cannot hold these doubles; they are written as texts so that no value is lost.
constexpr std::string_view notANumberText = "NaN";
constexpr std::string_view infinityText = "Infinity";
constexpr std::string_view minusInfinityText = "-Infinity";

// Indexed by bit number; an empty entry is a bit with no name, which is written as its number and
// cannot be given by name. Bits 20 to 31 have no entry, and so no name either.
constexpr std::array<std::string_view, 20> stateFlagNames = {"modified",
                                                             "geometry",
                                                             "masses",
                                                             "materials",
                                                             "",
                                                             "liftJoints",
                                                             "normalLevel",
                                                             "floodLevel",
                                                             "",
                                                             "ice",
                                                             "silt",
                                                             "drains",
                                                             "postTension",
                                                             "appliedForces",
                                                             "pseudoStatic",
                                                             "pseudoDynamic",
                                                             "combinations",
                                                             "crackingOptions",
                                                             "analysed",
                                                             "floatingDebris"};

// Every reading error ends here, as a ModelJsonError whose text is the path, a colon, then the
// reason, such as joints[2].materialIndex: followed by what is wrong.
[[noreturn]] void fail(const std::string& path, const std::string& what)
{
    throw ModelJsonError(path + ": " + what);
}

// Formats a double the way the JSON text shows it, so error messages quote numbers in the same
// digits.
std::string numberText(double value)
{
    return Json(value).dump();
}

std::string indexPath(const std::string& path, std::size_t index)
{
    // For example, joints and 2 give joints[2].
    return path + "[" + std::to_string(index) + "]";
}

// ---- Values to JSON

Json toJson(double value)
{
    // Finite values stay JSON numbers; only NaN and the infinities become texts, and the sign
    // chooses between the two infinity texts.
    if (std::isfinite(value))
        return value;
    if (std::isnan(value))
        return notANumberText;
    return value > 0 ? infinityText : minusInfinityText;
}

Json toJson(bool value)
{
    return value;
}

template <std::integral T> Json toJson(T value)
{
    return value;
}

Json toJson(const std::vector<double>& values)
{
    Json list = Json::array();
    for (double value : values)
        list.push_back(toJson(value));
    return list;
}

// Each element goes through its own overload, so an array of lists becomes a list of lists.
template <typename T, std::size_t N> Json toJson(const std::array<T, N>& values)
{
    Json list = Json::array();
    for (const T& value : values)
        list.push_back(toJson(value));
    return list;
}

// ---- Values from JSON, checking the type

void fromJson(const Json& json, double& value, const std::string& path)
{
    // Any JSON number is accepted, whole numbers included.
    if (json.is_number()) {
        value = json.get<double>();
        return;
    }
    // Only the three exact texts are accepted; any other text, like any other type, fails.
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == notANumberText) {
            value = std::numeric_limits<double>::quiet_NaN();
            return;
        }
        if (text == infinityText || text == minusInfinityText) {
            value = text == infinityText ? std::numeric_limits<double>::infinity()
                                         : -std::numeric_limits<double>::infinity();
            return;
        }
    }
    fail(path, "expected a number");
}

void fromJson(const Json& json, bool& value, const std::string& path)
{
    if (!json.is_boolean())
        fail(path, "expected true or false");
    value = json.get<bool>();
}

template <std::integral T> void fromJson(const Json& json, T& value, const std::string& path)
{
    // low and high are the limits of T widened to 64 bits; for std::uint8_t they are 0 and 255, so
    // 300 and -1 fail, and so does 2.0, which JSON parses as a floating-point number.
    constexpr auto low = static_cast<std::int64_t>(std::numeric_limits<T>::min());
    constexpr auto high = static_cast<std::int64_t>(std::numeric_limits<T>::max());
    // An unsigned JSON number can only break the upper limit; a signed one is checked against both
    // limits, and anything that is not a whole number fails.
    const bool inRange = json.is_number_unsigned()
                             ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                             : json.is_number_integer() && json.get<std::int64_t>() >= low &&
                                   json.get<std::int64_t>() <= high;
    if (!inRange)
        fail(path,
             "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    value = json.get<T>();
}

void fromJson(const Json& json, std::vector<double>& values, const std::string& path)
{
    if (!json.is_array())
        fail(path, "expected a list of numbers");
    // The list takes the length given, replacing the default one, whatever its size.
    values.resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i)
        fromJson(json[i], values[i], indexPath(path, i));
}

template <typename T, std::size_t N>
void fromJson(const Json& json, std::array<T, N>& values, const std::string& path)
{
    // A fixed array must have exactly N entries.
    if (!json.is_array() || json.size() != N)
        fail(path, "expected a list of " + std::to_string(N) + " values");
    for (std::size_t i = 0; i < N; ++i)
        fromJson(json[i], values[i], indexPath(path, i));
}

// ---- The two directions of one field list (describeModel below)

class JsonWriter {
  public:
    // Writes into node_, which must outlive the writer; each call adds one member, so the calling
    // order becomes the member order of the ordered JSON.
    explicit JsonWriter(Json& node) : node_(node) {}

    template <typename T> void value(std::string_view name, const T& field)
    {
        node_[std::string(name)] = toJson(field);
    }

    // The length limit applies only when reading.
    void text(std::string_view name, const std::string& field, std::size_t)
    {
        node_[std::string(name)] = field;
    }

    // The count is written as held; the list named by the last argument is written on its own.
    void count(std::string_view name, std::int32_t field, std::string_view)
    {
        node_[std::string(name)] = field;
    }

    // The set bits by name; a bit without a name by its number.
    void flags(std::string_view name, std::uint32_t field)
    {
        Json list = Json::array();
        // Walks all 32 bits in ascending order; for example, bits 0 and 4 set give ["modified",
        // 4].
        for (int bit = 0; bit < 32; ++bit)
            if ((field >> bit) & 1u) {
                const std::string_view flag = stateFlagName(bit);
                if (flag.empty())
                    list.push_back(bit);
                else
                    list.push_back(flag);
            }
        node_[std::string(name)] = std::move(list);
    }

    template <typename Describe> void object(std::string_view name, Describe describe)
    {
        // Each nested object gets its own writer over a new child, which is attached once filled.
        Json child = Json::object();
        JsonWriter writer(child);
        describe(writer);
        node_[std::string(name)] = std::move(child);
    }

    template <typename Resize, typename DescribeItem>
    void list(std::string_view name, std::size_t size, std::size_t, Resize&&,
              DescribeItem describeItem)
    {
        Json items = Json::array();
        for (std::size_t i = 0; i < size; ++i) {
            Json item = Json::object();
            JsonWriter writer(item);
            describeItem(writer, i);
            items.push_back(std::move(item));
        }
        node_[std::string(name)] = std::move(items);
    }

  private:
    Json& node_;
};

class JsonReader {
  public:
    JsonReader(const Json& node, std::string path) : node_(node), path_(std::move(path))
    {
        // The root reader has an empty path, so the message calls it model when the root is not an
        // object.
        if (!node_.is_object())
            fail(path_.empty() ? "model" : path_, "expected an object");
    }

    template <typename T> void value(std::string_view name, T& field)
    {
        // A missing field keeps the record's current value, which is the default of a new model;
        // take marks the name seen either way.
        if (const Json* json = take(name))
            fromJson(*json, field, pathOf(name));
    }

    void text(std::string_view name, std::string& field, std::size_t maxLength)
    {
        const Json* json = take(name);
        if (!json)
            return;
        if (!json->is_string())
            fail(pathOf(name), "expected a text");
        // Texts are counted and checked as the model file stores them, in Windows-1252.
        const auto& text = json->get_ref<const std::string&>();
        // Length is counted in stored bytes, so é counts as one character although it takes two
        // bytes in UTF-8.
        const std::string stored = utf8ToAnsi(text);
        // Converting to Windows-1252 and back must give the same text; a character that would not
        // survive the trip is refused.
        if (ansiToUtf8({reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()}) !=
            text)
            fail(pathOf(name), "holds a character that a model file cannot store");
        if (stored.size() > maxLength)
            fail(pathOf(name), "longer than " + std::to_string(maxLength) + " characters");
        field = text;
    }

    // A count is not read into the record: it follows from its list, and the value given
    // is checked against it once the whole model is read (checkCounts).
    void count(std::string_view name, std::int32_t& field, std::string_view list)
    {
        // The pointer aims at the record's count, which the list's resize sets later; checkCounts
        // compares the two, so the record must outlive this reader.
        if (const Json* json = take(name)) {
            std::int32_t declared = 0;
            fromJson(*json, declared, pathOf(name));
            counts_.push_back({std::string(name), declared, &field, std::string(list)});
        }
    }

    void flags(std::string_view name, std::uint32_t& field)
    {
        const Json* json = take(name);
        if (!json)
            return;
        const std::string path = pathOf(name);
        if (!json->is_array())
            fail(path, "expected a list of flag names");
        // A given list replaces every bit, so an empty list clears all flags; a repeated entry
        // sets its bit again, to no effect.
        field = 0;
        for (std::size_t i = 0; i < json->size(); ++i) {
            const Json& flag = (*json)[i];
            int bit = -1;
            if (flag.is_string()) {
                const auto found = std::find(stateFlagNames.begin(), stateFlagNames.end(),
                                             flag.get_ref<const std::string&>());
                // An empty text would match an unnamed slot, so such slots are refused by name
                // just as unknown names are.
                if (found == stateFlagNames.end() || found->empty())
                    fail(indexPath(path, i), "unknown flag " + flag.dump());
                bit = static_cast<int>(found - stateFlagNames.begin());
            } else {
                std::uint8_t number = 0;
                // Numbers are read as std::uint8_t first, so 300 fails as out of range and 32 to
                // 255 fail on the next check.
                fromJson(flag, number, indexPath(path, i));
                if (number > 31)
                    fail(indexPath(path, i), "expected a flag name or a bit from 0 to 31");
                bit = number;
            }
            field |= 1u << bit;
        }
    }

    template <typename Describe> void object(std::string_view name, Describe describe)
    {
        // A missing object leaves all its fields at their defaults; a given one is checked for
        // unknown fields once its members are read.
        if (const Json* json = take(name)) {
            JsonReader reader(*json, pathOf(name));
            describe(reader);
            reader.finish();
        }
    }

    template <typename Resize, typename DescribeItem>
    void list(std::string_view name, std::size_t, std::size_t minimum, Resize&& resize,
              DescribeItem describeItem)
    {
        const Json* json = take(name);
        if (!json)
            return;
        const std::string path = pathOf(name);
        if (!json->is_array())
            fail(path, "expected a list");
        // For joints and jointMaterials the minimum is 1, the base entry.
        if (json->size() < minimum)
            fail(path, "needs at least " + std::to_string(minimum) + " entry");
        // resize runs before the items so that the record's lists have room for every index
        // describeItem touches.
        resize(json->size());
        for (std::size_t i = 0; i < json->size(); ++i) {
            JsonReader reader((*json)[i], indexPath(path, i));
            describeItem(reader, i);
            reader.finish();
        }
    }

    // Every field of the object must be one the record knows.
    void finish() const
    {
        // Since take records a name even when it is absent, only members that no describe call
        // asked for count as unknown.
        for (const auto& item : node_.items())
            if (!seen_.contains(item.key()))
                fail(pathOf(item.key()), "unknown field");
    }

    void checkCounts() const
    {
        // Runs once after the whole model is read, so each list has set its count by then; a count
        // given without its list is compared with the new model's default. For example, massCount
        // 3 with two masses fails with the message massCount: 3 does not match the 2 given by
        // masses.
        for (const DeclaredCount& count : counts_)
            if (count.declared != *count.field)
                fail(count.name, std::to_string(count.declared) + " does not match the " +
                                     std::to_string(*count.field) + " given by " + count.list);
    }

  private:
    // field points into the record being read; list names that list in the message.
    struct DeclaredCount {
        std::string name;
        std::int32_t declared;
        const std::int32_t* field;
        std::string list;
    };

    const Json* take(std::string_view name)
    {
        // The name is marked seen before the lookup, so finish treats it as known whether or not
        // it is present.
        seen_.emplace(name);
        const auto found = node_.find(std::string(name));
        return found == node_.end() ? nullptr : &*found;
    }

    std::string pathOf(std::string_view name) const
    {
        // For example, usualCombination and enabled give usualCombination.enabled; at the root the
        // name stands alone.
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }

    const Json& node_;
    std::string path_;
    std::set<std::string, std::less<>> seen_;
    std::vector<DeclaredCount> counts_;
};

// ---- The fields of the JSON form, in the order of the record

// The three kinds of combination record share their first factors; the usual one lists the
// post-tensioning before the applied forces, the others after.
template <typename Io, typename Combination> void describeCombination(Io& io, Combination& c)
{
    // The type decides at compile time where postTension goes; the requires checks let one
    // template also serve records with or without ice and seismic factors.
    constexpr bool usual = std::is_same_v<Combination, TCombinationUsual>;
    io.value("enabled", c.enabled);
    io.value("deadLoad", c.deadLoad);
    io.value("upstreamWater", c.upstreamWater);
    io.value("downstreamWater", c.downstreamWater);
    io.value("uplift", c.uplift);
    io.value("silt", c.silt);
    if constexpr (usual)
        io.value("postTension", c.postTension);
    io.value("appliedForces", c.appliedForces);
    if constexpr (!usual)
        io.value("postTension", c.postTension);
    if constexpr (requires { c.ice; })
        io.value("ice", c.ice);
    if constexpr (requires { c.horizontalSeismic; }) {
        io.value("horizontalSeismic", c.horizontalSeismic);
        io.value("verticalSeismic", c.verticalSeismic);
    }
}

template <typename Io> void describeJoint(Io& io, TJoint& joints, std::size_t j)
{
    // Reads or writes entry j of each per-joint array, where entry 0 is the base joint; when
    // reading, the list's resize has sized the arrays before any j is used.
    io.value("elevation", joints.elevation[j]);
    io.value("angle", joints.angle[j]);
    io.value("materialIndex", joints.materialIndex[j]);
    io.value("upstreamX", joints.upstreamX[j]);
    io.value("upstreamY", joints.upstreamY[j]);
    io.value("downstreamX", joints.downstreamX[j]);
    io.value("downstreamY", joints.downstreamY[j]);
    io.value("length", joints.length[j]);
    io.value("areaAbove", joints.areaAbove[j]);
}

template <typename Io> void describeMaterial(Io& io, TJointMaterial& material)
{
    // number must equal the entry's index, which checkMaterials checks after reading; name may
    // hold at most 10 stored characters.
    io.value("number", material.number);
    io.text("name", material.name, 10);
    io.value("compressiveStrength", material.compressiveStrength);
    io.value("tensileStrength", material.tensileStrength);
    io.value("peakFrictionAngle", material.peakFrictionAngle);
    io.value("peakCohesion", material.peakCohesion);
    io.value("peakCohesionStress", material.peakCohesionStress);
    io.value("peakStrengthModel", material.peakStrengthModel);
    io.value("residualFrictionAngle", material.residualFrictionAngle);
    io.value("residualCohesion", material.residualCohesion);
    io.value("residualCohesionStress", material.residualCohesionStress);
    io.value("residualStrengthModel", material.residualStrengthModel);
    io.value("legacyCohesionStress", material.legacyCohesionStress);
    io.value("legacyFlag", material.legacyFlag);
}

template <typename Io> void describeModel(Io& io, TParametres& m)
{
    // The version fields are read, but modelFromJson replaces them with the program's version at
    // the end.
    io.value("versionMajor", m.versionMajor);
    io.value("versionMinor", m.versionMinor);
    io.value("versionRelease", m.versionRelease);
    io.value("versionBuild", m.versionBuild);
    // Counts come before their lists so each declared value is kept first; the checks against the
    // lists run after everything is read.
    io.count("liftJointCount", m.liftJointCount, "joints (entries after the base joint)");
    io.count("materialCount", m.materialCount, "jointMaterials (entries after the base joint's)");
    io.count("massCount", m.massCount, "masses");
    io.count("forceCount", m.forceCount, "forces");
    io.value("imperialUnits", m.imperialUnits);
    io.value("technicalView", m.technicalView);

    io.text("projectTitle", m.projectTitle, 80);
    io.text("damName", m.damName, 80);
    io.text("ownerName", m.ownerName, 80);
    io.text("location", m.location, 80);
    io.text("engineerName", m.engineerName, 80);
    io.text("analystName", m.analystName, 80);
    io.value("projectDate", m.projectDate);
    io.text("comments", m.comments, 255);

    io.value("gravity", m.gravity);
    io.value("baseLength", m.baseLength);
    io.value("upstreamOffset", m.upstreamOffset);
    io.value("downstreamSlopeOffset", m.downstreamSlopeOffset);
    io.value("crestWidth", m.crestWidth);
    io.value("heelElevation", m.heelElevation);
    io.value("toeElevation", m.toeElevation);
    io.value("upstreamBatterBottomElevation", m.upstreamBatterBottomElevation);
    io.value("downstreamToeTopElevation", m.downstreamToeTopElevation);
    io.value("upstreamBatterTopElevation", m.upstreamBatterTopElevation);
    io.value("downstreamSlopeTopElevation", m.downstreamSlopeTopElevation);
    io.value("crestElevation", m.crestElevation);
    io.value("upstreamFoundationElevation", m.upstreamFoundationElevation);
    io.value("downstreamFoundationElevation", m.downstreamFoundationElevation);
    io.list(
        "masses", m.masses.items.size(), 0,
        [&m](std::size_t size) {
            // Reading sets both count fields from the list length, so checkCounts compares
            // massCount with it.
            m.masses.items.resize(size);
            m.massCount = m.masses.count = static_cast<std::int32_t>(size);
        },
        [&m](auto& item, std::size_t i) {
            TConcentratedMass& mass = m.masses.items[i];
            item.value("x", mass.x);
            item.value("elevation", mass.elevation);
            item.value("horizontalMass", mass.horizontalMass);
            item.value("verticalMass", mass.verticalMass);
        });

    io.value("earthquakeReturnPeriod", m.earthquakeReturnPeriod);
    io.value("peakHorizontalAcceleration", m.peakHorizontalAcceleration);
    io.value("peakVerticalAcceleration", m.peakVerticalAcceleration);
    io.value("peakSpectralAcceleration", m.peakSpectralAcceleration);
    io.value("sustainedHorizontalAcceleration", m.sustainedHorizontalAcceleration);
    io.value("sustainedVerticalAcceleration", m.sustainedVerticalAcceleration);
    io.value("sustainedSpectralAcceleration", m.sustainedSpectralAcceleration);
    io.value("accelerogramPeriod", m.accelerogramPeriod);
    io.value("waterCompressibility", m.waterCompressibility);
    io.value("inclinedFaceCorrection", m.inclinedFaceCorrection);
    io.value("westergaardDepthLimited", m.westergaardDepthLimited);
    io.value("westergaardDepthLimit", m.westergaardDepthLimit);

    io.value("fundamentalPeriod", m.fundamentalPeriod);
    io.value("reservoirPeriod", m.reservoirPeriod);
    io.value("periodWithReservoir", m.periodWithReservoir);
    io.value("periodWithInteraction", m.periodWithInteraction);
    io.value("reservoirPeriodRatio", m.reservoirPeriodRatio);
    io.value("foundationPeriodRatio", m.foundationPeriodRatio);
    io.value("reservoirFrequencyRatio", m.reservoirFrequencyRatio);
    io.value("hydrodynamicForceCoefficient", m.hydrodynamicForceCoefficient);
    io.value("damDamping", m.damDamping);
    io.value("foundationAddedDamping", m.foundationAddedDamping);
    io.value("reservoirAddedDamping", m.reservoirAddedDamping);
    io.value("dampingWithInteraction", m.dampingWithInteraction);
    io.value("generalizedMass", m.generalizedMass);
    io.value("generalizedMassWithReservoir", m.generalizedMassWithReservoir);
    io.value("excitationFactor", m.excitationFactor);
    io.value("excitationFactorWithReservoir", m.excitationFactorWithReservoir);
    io.value("hydrodynamicHigherModeFactor", m.hydrodynamicHigherModeFactor);
    io.value("hydrostaticForce", m.hydrostaticForce);
    io.value("damDivisionCount", m.damDivisionCount);
    io.value("damHeight", m.damHeight);
    io.value("reservoirDepth", m.reservoirDepth);
    io.value("waveReflectionCoefficient", m.waveReflectionCoefficient);
    io.value("foundationDampingPercent", m.foundationDampingPercent);
    io.value("pseudoDynamicCorrection", m.pseudoDynamicCorrection);

    io.value("concreteCompressiveStrength", m.concreteCompressiveStrength);
    io.value("concreteModulus", m.concreteModulus);
    io.value("concreteTensileStrength", m.concreteTensileStrength);
    io.value("concreteDensity", m.concreteDensity);
    io.value("rockDensity", m.rockDensity);
    io.value("foundationModulus", m.foundationModulus);
    io.value("rockCohesion", m.rockCohesion);
    io.value("rockFrictionAngle", m.rockFrictionAngle);
    io.value("rockWedgeAngle", m.rockWedgeAngle);
    io.value("rockPassiveStrength", m.rockPassiveStrength);
    io.value("rockPassiveStrengthFactor", m.rockPassiveStrengthFactor);

    io.value("upliftGuidelineCopy", m.upliftGuidelineCopy);
    io.value("internalUplift", m.internalUplift);
    io.value("drainsPresent", m.drainsPresent);
    io.value("upliftGuideline", m.upliftGuideline);
    io.value("cdsaAlternative", m.cdsaAlternative);
    io.value("cdsaK1", m.cdsaK1);
    io.value("cdsaK2", m.cdsaK2);
    io.value("drainX", m.drainX);
    io.value("drainEffectivenessValue", m.drainEffectivenessValue);
    io.value("galleryElevation", m.galleryElevation);
    io.value("drainAboveGallery", m.drainAboveGallery);
    io.value("highestDrainedElevation", m.highestDrainedElevation);
    io.value("crackedDrainOption", m.crackedDrainOption);

    io.value("reservedSwitches", m.reservedSwitches);
    io.value("pseudoStaticDefined", m.pseudoStaticDefined);
    io.value("pseudoDynamicDefined", m.pseudoDynamicDefined);
    io.value("seismic1PseudoDynamic", m.seismic1PseudoDynamic);
    io.value("seismic2PseudoDynamic", m.seismic2PseudoDynamic);
    io.value("postSeismicSource", m.postSeismicSource);
    io.value("reservedSwitch", m.reservedSwitch);

    io.value("postTensionForce", m.postTensionForce);
    io.value("postTensionPosition", m.postTensionPosition);
    io.value("postTensionForce2", m.postTensionForce2);
    io.value("postTensionAngle", m.postTensionAngle);
    io.value("postTensionElevation", m.postTensionElevation);
    io.value("postTensionX", m.postTensionX);
    io.value("postTensionPassive", m.postTensionPassive);

    // As in the binary record, the flags come just before the joints.
    io.flags("stateFlags", m.stateFlags);
    io.list(
        "joints", m.joints.elevation.size(), 1,
        [&m](std::size_t size) {
            // A list of four joints is the base joint and three lift joints, so liftJointCount
            // becomes 3.
            m.liftJointCount = static_cast<std::int32_t>(size) - 1;
            allocateJointArrays(m, m.liftJointCount);
        },
        [&m](auto& item, std::size_t j) { describeJoint(item, m.joints, j); });

    io.value("waterUnitWeight", m.waterUnitWeight);
    io.value("upstreamNormalLevel", m.upstreamNormalLevel);
    io.value("downstreamNormalLevel", m.downstreamNormalLevel);
    io.value("upstreamFloodLevel", m.upstreamFloodLevel);
    io.value("downstreamFloodLevel", m.downstreamFloodLevel);
    io.value("upstreamOvertoppingFraction", m.upstreamOvertoppingFraction);
    io.value("downstreamOvertoppingFraction", m.downstreamOvertoppingFraction);
    io.value("iceLoad", m.iceLoad);
    io.value("iceThickness", m.iceThickness);
    io.value("siltElevation", m.siltElevation);
    io.value("siltUnitWeight", m.siltUnitWeight);
    io.value("siltFrictionAngle", m.siltFrictionAngle);
    io.value("waterWaveVelocity", m.waterWaveVelocity);
    io.value("siltPressureType", m.siltPressureType);
    io.value("verticalAccelerationOnHydrostatic", m.verticalAccelerationOnHydrostatic);

    io.list(
        "jointMaterials", m.jointMaterials.size(), 1,
        [&m](std::size_t size) {
            // Likewise, four materials give materialCount 3, the count resizeJointMaterials is
            // given.
            m.materialCount = static_cast<std::int32_t>(size) - 1;
            resizeJointMaterials(m, m.materialCount);
        },
        [&m](auto& item, std::size_t i) { describeMaterial(item, m.jointMaterials[i]); });
    io.list(
        "forces", m.forces.items.size(), 0,
        [&m](std::size_t size) {
            m.forces.items.resize(size);
            m.forceCount = m.forces.count = static_cast<std::int32_t>(size);
        },
        [&m](auto& item, std::size_t i) {
            TAppliedForce& force = m.forces.items[i];
            item.value("x", force.x);
            item.value("elevation", force.elevation);
            item.value("horizontalForce", force.horizontalForce);
            item.value("verticalForce", force.verticalForce);
        });

    io.value("crackingEnabled", m.crackingEnabled);
    io.value("initiationFactors", m.initiationFactors);
    io.value("propagationFactors", m.propagationFactors);
    io.value("zeroTensileInitiation", m.zeroTensileInitiation);
    io.value("zeroTensilePropagation", m.zeroTensilePropagation);
    io.value("tensileDynamicFactor", m.tensileDynamicFactor);
    io.value("crackUpliftOptions", m.crackUpliftOptions);
    io.value("closedCrackRestoresUplift", m.closedCrackRestoresUplift);
    io.value("crackSolver", m.crackSolver);
    io.value("crackAccuracy", m.crackAccuracy);

    io.object("combinationFactors", [&m](auto& factors) {
        // Each factor array is a member of combinationFactors named by combinationFactorName, one
        // for each index below arrayCount.
        for (int k = 0; k < TCombinationFactors::arrayCount; ++k)
            factors.value(combinationFactorName(k), m.combinationFactors.arrays[k]);
    });
    io.value("combinationEnabled", m.combinationEnabled);
    // In the usual combination postTension comes before appliedForces; in the other four it comes
    // after.
    io.object("usualCombination", [&m](auto& c) { describeCombination(c, m.usualCombination); });
    io.object("floodCombination", [&m](auto& c) { describeCombination(c, m.floodCombination); });
    io.object("seismic1Combination",
              [&m](auto& c) { describeCombination(c, m.seismic1Combination); });
    io.object("seismic2Combination",
              [&m](auto& c) { describeCombination(c, m.seismic2Combination); });
    io.object("postSeismicCombination",
              [&m](auto& c) { describeCombination(c, m.postSeismicCombination); });
    io.value("requiredSafetyFactors", m.requiredSafetyFactors);
    io.value("modalCombination", m.modalCombination);
    io.value("shearStrengthMethod", m.shearStrengthMethod);
    // Both lists are checked against the joint count after reading, and filled with zeros when
    // left out.
    io.object("preCracks", [&m](auto& cracks) {
        cracks.value("up", m.preCracks.up);
        cracks.value("down", m.preCracks.down);
    });
    // The per-joint effectiveness is not part of the JSON; it is reset to zeros after reading.
    io.object("drainEfficiency", [&m](auto& drains) {
        drains.value("computeEffectiveness", m.drainEfficiency.computeEffectiveness);
        drains.value("reservedFlag", m.drainEfficiency.reservedFlag);
        drains.value("drainDiameter", m.drainEfficiency.drainDiameter);
        drains.value("drainSpacing", m.drainEfficiency.drainSpacing);
    });

    io.value("floatingDebrisForce", m.floatingDebrisForce);
    io.value("floatingDebrisDepth", m.floatingDebrisDepth);
    io.value("floatingDebrisCutoff", m.floatingDebrisCutoff);
    io.value("floatingDebrisFactors", m.floatingDebrisFactors);

    io.value("probabilisticInputActive", m.probabilisticInputActive);
    io.value("probabilisticInputParameter", m.probabilisticInputParameter);
    io.value("probabilisticMean", m.probabilisticMean);
    io.value("probabilisticStdDev", m.probabilisticStdDev);
    io.value("probabilisticUpperBound", m.probabilisticUpperBound);
    io.value("probabilisticLowerBound", m.probabilisticLowerBound);
    io.value("probabilisticDistribution", m.probabilisticDistribution);
    io.value("simulationCount", m.simulationCount);
    io.value("probabilisticAnalysisEnabled", m.probabilisticAnalysisEnabled);
    io.value("probabilisticSaveFlags", m.probabilisticSaveFlags);
    io.text("inputValuesFileName", m.inputValuesFileName, 255);
    io.text("outputValuesFileName", m.outputValuesFileName, 255);
    io.text("inputPdfFileName", m.inputPdfFileName, 255);
    io.text("outputPdfFileName", m.outputPdfFileName, 255);
    io.value("probabilisticCombination", m.probabilisticCombination);
    io.value("monteCarloOutputSelected", m.monteCarloOutputSelected);
    io.value("probabilisticJoint", m.probabilisticJoint);
    io.value("pdfIntervalCount", m.pdfIntervalCount);
    io.value("sampledFloodIncrease", m.sampledFloodIncrease);
    // pointCounts is checked against the lengths of points after reading, and follows them when
    // left out.
    io.object("userDefinedPdf", [&m](auto& pdf) {
        pdf.value("pointCounts", m.userDefinedPdf.pointCounts);
        pdf.value("points", m.userDefinedPdf.points);
    });

    io.value("incrementalAnalysisEnabled", m.incrementalAnalysisEnabled);
    io.value("incrementalLoading", m.incrementalLoading);
    io.value("incrementalStart", m.incrementalStart);
    io.value("incrementalEnd", m.incrementalEnd);
    io.value("incrementalStep", m.incrementalStep);
    io.value("incrementalCombination", m.incrementalCombination);
    io.value("incrementalJoint", m.incrementalJoint);
    io.value("incrementalOutputSelected", m.incrementalOutputSelected);
    io.value("incrementalSaveToFile", m.incrementalSaveToFile);
    io.value("incrementalStepCount", m.incrementalStepCount);
    io.text("incrementalFileName", m.incrementalFileName, 255);
}

// ---- Checks and completions after reading

const Json* findPath(const Json& json, std::initializer_list<std::string_view> keys)
{
    // Follows the nested keys from the root; the first missing key gives null.
    const Json* node = &json;
    for (std::string_view key : keys) {
        const auto found = node->find(std::string(key));
        if (found == node->end())
            return nullptr;
        node = &*found;
    }
    return node;
}

void checkMaterials(const TParametres& model)
{
    // Entry i must carry number i; for example, the third material has number 2.
    for (std::size_t i = 0; i < model.jointMaterials.size(); ++i)
        if (model.jointMaterials[i].number != static_cast<std::int32_t>(i))
            fail(indexPath("jointMaterials", i) + ".number",
                 std::to_string(model.jointMaterials[i].number) +
                     " differs from the entry's index " + std::to_string(i));
    // Lift joints run from 1 to liftJointCount; the base joint's material is checked in
    // settleJointGeometry.
    for (int j = 1; j <= model.liftJointCount; ++j) {
        const std::int32_t material = model.joints.materialIndex[j];
        if (material < 0 || material > model.materialCount)
            fail(indexPath("joints", j) + ".materialIndex",
                 std::to_string(material) + " is not an entry of jointMaterials (0 to " +
                     std::to_string(model.materialCount) + ")");
    }
}

// Per-joint lists outside `joints` must have one entry per joint; left out, they are zero.
void checkPerJointList(PerJointArray& values, const std::string& path, bool given,
                       const TParametres& model)
{
    // One entry per joint, base included: three lift joints need four entries.
    const auto size = static_cast<std::size_t>(model.liftJointCount + 1);
    // An absent list is filled with zeros, whatever the reader left in it.
    if (!given)
        values.assign(size, 0.0);
    else if (values.size() != size)
        fail(path, "has " + std::to_string(values.size()) + " entries, joints has " +
                       std::to_string(size));
}

void checkUserDefinedPdf(TUserDefinedPDF& pdf, const Json& json)
{
    // Each points list decides its own count; counts given in the JSON must agree entry by entry,
    // and are overwritten by the lengths in any case.
    const bool countsGiven = findPath(json, {"userDefinedPdf", "pointCounts"}) != nullptr;
    for (std::size_t i = 0; i < pdf.points.size(); ++i) {
        const auto size = static_cast<std::int32_t>(pdf.points[i].size());
        if (countsGiven && pdf.pointCounts[i] != size)
            fail(indexPath("userDefinedPdf.pointCounts", i),
                 std::to_string(pdf.pointCounts[i]) + " does not match the " +
                     std::to_string(size) + " values of " + indexPath("userDefinedPdf.points", i));
        pdf.pointCounts[i] = size;
    }
}

struct JointField {
    std::string_view name;
    // A member pointer to one per-joint array of TJoint, so the check loop can reach the given and
    // the computed values alike.
    PerJointArray TJoint::*values;
};

// The geometric fields of a joint that follow from the section; for the base joint its
// elevation and angle too.
constexpr std::array<JointField, 7> derivedJointFields{{
    {"upstreamX", &TJoint::upstreamX},
    {"upstreamY", &TJoint::upstreamY},
    {"downstreamX", &TJoint::downstreamX},
    {"downstreamY", &TJoint::downstreamY},
    {"length", &TJoint::length},
    {"elevation", &TJoint::elevation},
    {"angle", &TJoint::angle},
}};
// Lift joints check only the first five fields, since their elevation and angle are what the rest
// is computed from.
constexpr std::size_t liftJointDerivedFieldCount = 5;

// The joint end points and lengths are computed from the section and from the elevations and
// angles, and the base joint is rebuilt from the dimensions, as after reading a .dam file.
// A given value must agree with the computed one (to rounding, so that a file written by
// another program keeps its own digits): a joint moved by hand without its end points would
// otherwise be analysed where it no longer is.
void settleJointGeometry(TParametres& model, const Json& json)
{
    // Copied before computing, since the two calls below change the joint arrays; given keeps the
    // values as read.
    const TJoint given = model.joints;
    computeJointGeometry(model);
    rebuildBaseJoint(model);

    const Json* joints = findPath(json, {"joints"});
    // With no joints in the JSON there is nothing to compare, and the computed geometry stands.
    if (!joints)
        return;
    // The tolerance scales with the largest dimension and never drops below 1e-9; if the largest
    // is a crest elevation of 120, it is 1.2e-7.
    double scale = 1;
    for (double dimension :
         {model.baseLength, model.upstreamOffset, model.downstreamSlopeOffset, model.crestWidth,
          model.heelElevation, model.toeElevation, model.crestElevation})
        scale = std::max(scale, std::abs(dimension));
    const double tolerance = 1e-9 * scale;
    for (std::size_t j = 0; j < joints->size(); ++j) {
        const Json& joint = (*joints)[j];
        // The base joint, j 0, checks all seven fields, its elevation and angle included.
        const std::size_t fieldCount =
            j == 0 ? derivedJointFields.size() : liftJointDerivedFieldCount;
        for (std::size_t f = 0; f < fieldCount; ++f) {
            const JointField& field = derivedJointFields[f];
            // Only the fields the JSON gives are compared; a field left out keeps the computed
            // value.
            if (!joint.contains(std::string(field.name)))
                continue;
            const double stored = (given.*field.values)[j];
            double& computed = (model.joints.*field.values)[j];
            // Written as not less-or-equal so that a NaN on either side fails instead of passing.
            if (!(std::abs(stored - computed) <= tolerance))
                fail(indexPath("joints", j) + "." + std::string(field.name),
                     numberText(stored) + " does not follow from the section" +
                         (j == 0 ? " dimensions" : " and the joint's elevation and angle") +
                         ", which give " + numberText(computed) + "; correct it or leave it out");
            // A lift joint within tolerance keeps its own digits; the base joint keeps the
            // computed value.
            if (j > 0)
                computed = stored;
        }
    }
    // Checked on the values as read, before the rebuild could change entry 0.
    if (given.materialIndex[0] != 0)
        fail("joints[0].materialIndex", "the base joint's material is entry 0");
}

} // namespace

std::string_view stateFlagName(int bit)
{
    // Any bit outside the table, whether negative or 20 and up, has no name.
    return bit >= 0 && bit < static_cast<int>(stateFlagNames.size()) ? stateFlagNames[bit] : "";
}

nlohmann::ordered_json modelToJson(const TParametres& model)
{
    // Works on a copy so the caller's model keeps its flags, and because describeModel takes a
    // non-const record for both directions.
    TParametres copy = model;
    // The JSON form never records the modified or analysed state.
    copy.setFlag(sfModified, false);
    copy.setFlag(sfAnalysed, false);
    Json json = Json::object();
    JsonWriter writer(json);
    describeModel(writer, copy);
    return json;
}

TParametres modelFromJson(const nlohmann::ordered_json& json)
{
    TParametres model;
    initNewModel(model);
    // A field left out takes the default of a new model in the model's own units.
    const auto imperial = json.is_object() ? json.find("imperialUnits") : json.end();
    // Only the boolean true converts; a value of another type is left for the reader to refuse.
    if (imperial != json.end() && imperial->is_boolean() && imperial->get<bool>()) {
        model.imperialUnits = true;
        convertUnits(model);
    }
    JsonReader reader(json, "");
    describeModel(reader, model);
    // finish runs before checkCounts, and both run before the cross-field checks, which rely on
    // the lists and counts agreeing.
    reader.finish();
    reader.checkCounts();

    checkMaterials(model);
    checkPerJointList(model.preCracks.up, "preCracks.up",
                      findPath(json, {"preCracks", "up"}) != nullptr, model);
    checkPerJointList(model.preCracks.down, "preCracks.down",
                      findPath(json, {"preCracks", "down"}) != nullptr, model);
    checkUserDefinedPdf(model.userDefinedPdf, json);
    // Effectiveness starts as one zero per joint, as after reading a model file.
    model.drainEfficiency.effectiveness.assign(static_cast<std::size_t>(model.liftJointCount + 1),
                                               0.0);
    // Geometry comes last, once the joint count and arrays are final.
    settleJointGeometry(model, json);

    // Fields that mirror another one follow it when a hand-written model leaves them out.
    if (!json.contains("upliftGuidelineCopy"))
        model.upliftGuidelineCopy = model.upliftGuideline;
    if (!json.contains("internalUplift"))
        model.internalUplift = model.upliftGuideline == 2;
    if (!json.contains("drainsPresent"))
        model.drainsPresent = model.hasFlag(sfDrains);

    // The stamp is the running program's version, whatever the JSON gave.
    model.versionMajor = programVersionMajor;
    model.versionMinor = programVersionMinor;
    model.versionRelease = programVersionRelease;
    model.versionBuild = programVersionBuild;
    model.setFlag(sfAnalysed, false);
    return model;
}

} // namespace kelvo
