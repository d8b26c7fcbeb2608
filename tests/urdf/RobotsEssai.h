#pragma once
// The robots the import tests convert: the two test robots of data/urdf, and
// a small arm written here with what they lack (a computed axis, turning
// jaws, fewer than six axes, branches off the chain).
#include <string>

namespace tarvel::essai {

inline const std::string kScara = std::string(TARVEL_DONNEES) + "/urdf/scara/scara.urdf";
inline const std::string kBrasDeporte = std::string(TARVEL_DONNEES) + "/urdf/bras_deporte/urdf/bras_deporte.urdf";

// Four chain axes, the third imitating the first with -1 (a computed axis);
// jaws turning about tilted axes, the second imitating the first with -1; a
// camera fixed on the arm and a flap on a joint of its own (a branch, frozen).
inline const std::string kBrasCalcule = R"(<?xml version="1.0"?>
<robot name="bras calculé">
  <material name="rouge"><color rgba="0.8 0.1 0.1 1"/></material>
  <link name="socle"><visual><origin xyz="0 0 0.05"/><geometry><box size="0.3 0.3 0.1"/></geometry>
    <material name="rouge"/></visual></link>
  <link name="colonne"><visual><origin xyz="0 0 0.2" rpy="0 0 0.4"/><geometry><box size="0.1 0.12 0.4"/></geometry></visual></link>
  <link name="bras"><visual><origin xyz="0.2 0 0" rpy="0.3 0.2 0.1"/><geometry><box size="0.4 0.05 0.06"/></geometry></visual></link>
  <link name="renvoi"><collision><geometry><cylinder radius="0.03" length="0.1"/></geometry></collision></link>
  <link name="coulisse"><visual><geometry><box size="0.03 0.03 0.2"/></geometry></visual></link>
  <link name="main"><visual><origin xyz="0 0 0.01"/><geometry><box size="0.08 0.04 0.02"/></geometry></visual></link>
  <link name="mors_a"><visual><origin xyz="0 0 0.03"/><geometry><box size="0.01 0.02 0.06"/></geometry></visual></link>
  <link name="mors_b"><visual><origin xyz="0 0 0.03"/><geometry><box size="0.01 0.02 0.06"/></geometry></visual></link>
  <link name="camera"><visual><geometry><sphere radius="0.02"/></geometry></visual></link>
  <link name="volet"><visual><origin xyz="0.02 0 0"/><geometry><box size="0.04 0.01 0.03"/></geometry></visual></link>
  <link name="pointe"/>
  <joint name="a1" type="revolute"><parent link="socle"/><child link="colonne"/><origin xyz="0.01 0.02 0.1"/>
    <axis xyz="0 0 1"/><limit lower="-2.5" upper="2.5" effort="1" velocity="1"/></joint>
  <joint name="a2" type="revolute"><parent link="colonne"/><child link="bras"/><origin xyz="0 0.05 0.4" rpy="1.5707963267948966 0 1.5707963267948966"/>
    <axis xyz="0 0 1"/><limit lower="-1.5" upper="1.5" effort="1" velocity="1"/></joint>
  <joint name="a3" type="continuous"><parent link="bras"/><child link="renvoi"/><origin xyz="0.4 0 0" rpy="-1.5707963267948966 0 0"/>
    <axis xyz="0 0 1"/><mimic joint="a1" multiplier="-1"/></joint>
  <joint name="a4" type="prismatic"><parent link="renvoi"/><child link="coulisse"/><origin xyz="0 0.03 -0.05" rpy="0.2 0.5 0"/>
    <axis xyz="0.6 0 0.8"/><limit lower="-0.12" upper="0.05" effort="1" velocity="1"/></joint>
  <joint name="fixe_main" type="fixed"><parent link="coulisse"/><child link="main"/><origin xyz="0 0 -0.1" rpy="0 3.141592653589793 0"/></joint>
  <joint name="mors1" type="revolute"><parent link="main"/><child link="mors_a"/><origin xyz="0.03 0 0.02" rpy="0 0 0.3"/>
    <axis xyz="0 1 0"/><limit lower="-0.2" upper="0.6" effort="1" velocity="1"/></joint>
  <joint name="mors2" type="revolute"><parent link="main"/><child link="mors_b"/><origin xyz="-0.03 0 0.02" rpy="0 0 0.3"/>
    <axis xyz="0 1 0"/><limit lower="-0.6" upper="0.2" effort="1" velocity="1"/><mimic joint="mors1" multiplier="-1"/></joint>
  <joint name="fixe_camera" type="fixed"><parent link="bras"/><child link="camera"/><origin xyz="0.1 0.04 0"/></joint>
  <joint name="charniere" type="revolute"><parent link="colonne"/><child link="volet"/><origin xyz="0.05 0 0.3"/>
    <axis xyz="0 0 1"/><limit lower="-1" upper="1" effort="1" velocity="1"/></joint>
  <joint name="fixe_pointe" type="fixed"><parent link="main"/><child link="pointe"/><origin xyz="0 0 0.09" rpy="0.1 0 0"/></joint>
</robot>
)";

}  // namespace tarvel::essai
