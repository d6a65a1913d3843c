#include "strength/strength_output.h"

#include <cmath>

#include "materials/json_text.h"
#include "strength/figure_text.h"

namespace tavolux {

namespace {

std::string JsonNumber(const std::optional<double>& v) {
  return v ? tavolux::JsonNumber(*v) : "null";
}

std::string Fixed(double v, int decimals) { return FigureText(v, decimals); }

}  // namespace

std::string TippingLoadText(const Tipping& t) {
  return t.load ? Fixed(*t.load, 0) + " kg" : "cannot tip";
}

std::string StrengthJson(const StrengthReport& r) {
  const Vec3 c = r.centreOfMass;
  std::string out =
      "{\"species\":" + JsonString(r.species->name) + ",\"grade\":" + JsonString(r.species->grade) +
      ",\"density\":" + JsonNumber(r.species->density) +
      ",\"seat_load\":" + JsonNumber(r.seatLoad) + ",\"table_load\":" + JsonNumber(r.tableLoad) +
      ",\"weight\":" + JsonNumber(r.weight) + ",\"centre_of_mass\":[" + JsonNumber(c.x) + "," +
      JsonNumber(c.y) + "," + JsonNumber(c.z) + "]";
  out += ",\"support_polygon\":[";
  for (size_t i = 0; i < r.supportPolygon.size(); ++i)
    out += (i ? ",[" : "[") + JsonNumber(r.supportPolygon[i].x) + "," +
           JsonNumber(r.supportPolygon[i].y) + "]";
  out += "],\"tipping\":[";
  for (size_t i = 0; i < r.tipping.size(); ++i) {
    const Tipping& t = r.tipping[i];
    out += (i ? "," : "") +
           ("{\"at\":" + JsonString(TippingCaseName(t.at)) + ",\"load\":" + JsonNumber(t.load) +
            ",\"direction\":" + JsonNumber(t.direction) + ",\"arm_in\":" + JsonNumber(t.armIn) +
            ",\"arm_out\":" + JsonNumber(t.armOut) + "}");
  }
  out += "],\"members\":[";
  for (size_t i = 0; i < r.members.size(); ++i) {
    const MemberResult& m = r.members[i];
    out += (i ? "," : "") +
           ("{\"piece\":" + JsonString(m.piece) + ",\"check\":" +
            JsonString(MemberCheckName(m.check)) + ",\"span\":" + JsonNumber(m.span) +
            ",\"width\":" + JsonNumber(m.width) + ",\"thickness\":" + JsonNumber(m.thickness) +
            ",\"modulus\":" + JsonNumber(m.modulus) + ",\"load\":" + JsonNumber(m.load) +
            ",\"deflection\":" + JsonNumber(m.deflection) + ",\"stress\":" + JsonNumber(m.stress) +
            ",\"deflection_ratio\":" + JsonNumber(m.deflectionRatio) + ",\"stress_ratio\":" +
            JsonNumber(m.stressRatio) + ",\"ok\":" + (m.ok ? "true" : "false") + "}");
  }
  out += "],\"buildability\":[";
  for (size_t i = 0; i < r.buildability.size(); ++i)
    out += (i ? "," : "") + ("{\"piece\":" + JsonString(r.buildability[i].piece) +
                             ",\"message\":" + JsonString(r.buildability[i].message) + "}");
  out += "],\"warnings\":[";
  for (size_t i = 0; i < r.warnings.size(); ++i) out += (i ? "," : "") + JsonString(r.warnings[i]);
  return out + "]}\n";
}

std::string StrengthText(const StrengthReport& r) {
  const Vec3 c = r.centreOfMass;
  std::string out = "Strength and stability\n";
  out += "  Wood: " + r.species->name + ", " + r.species->grade + "; " +
         Fixed(r.species->density, 0) + " kg/m3, E " + Fixed(r.species->modulus, 0) +
         " MPa, bending " + Fixed(r.species->bendingStrength, 2) + " MPa\n";
  out += "  Loads: seat " + Fixed(r.seatLoad, 0) + " N, table " + Fixed(r.tableLoad, 0) + " N\n";
  out += "  Weight " + Fixed(r.weight, 1) + " kg, centre of mass (" + Fixed(c.x, 1) + ", " +
         Fixed(c.y, 1) + ", " + Fixed(c.z, 1) + ") mm\n";
  out += "\nTipping (load = weight x d / e)\n";
  for (const Tipping& t : r.tipping) {
    out += "  " + std::string(TippingCaseName(t.at)) + ": " + TippingLoadText(t);
    if (t.load)
      out += " toward " + Fixed(t.direction, 1) + " deg, d " + Fixed(t.armIn, 1) + " mm, e " +
             Fixed(t.armOut, 1) + " mm";
    out += "\n";
  }
  out += "\nMembers\n";
  for (const MemberResult& m : r.members) {
    out += "  " + m.piece + " " + MemberCheckName(m.check) + ":";
    if (m.span) out += " span " + Fixed(*m.span, 1) + " mm,";
    out += " " + Fixed(m.width, 1) + " x " + Fixed(m.thickness, 1) + " mm, load " +
           Fixed(m.load, 0) + " N,";
    if (m.deflection) out += " deflection " + Fixed(*m.deflection, 2) + " mm,";
    out += " stress " + Fixed(m.stress, 2) + " MPa; ratios " + Fixed(m.deflectionRatio, 2) +
           " and " + Fixed(m.stressRatio, 2) + (m.ok ? ", ok" : ", TOO WEAK") + "\n";
  }
  out += "\nBuildability\n";
  if (r.buildability.empty()) out += "  Every piece can be fastened as drawn.\n";
  for (const BuildabilityIssue& b : r.buildability) out += "  " + b.piece + ": " + b.message + "\n";
  out += "\nWarnings\n";
  if (r.warnings.empty()) out += "  None.\n";
  for (const std::string& w : r.warnings) out += "  " + w + ".\n";
  return out;
}

}  // namespace tavolux
