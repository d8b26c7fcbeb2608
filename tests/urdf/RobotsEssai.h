/*
 * Header-only set of robots shared by the URDF import tests. Two are paths to files under the data
 * folder, built from the TARVEL_DONNEES macro, which must expand to a string literal at build
 * time. The rest are complete URDF documents held as raw strings, read directly by LireModeleUrdf
 * or written to disk. Being inline, each constant is one object across every test file that
 * includes this header.
 */
#pragma once
// The robots the import tests convert: the two test robots of data/urdf, and
// robots written here with what they lack (a computed axis, turning jaws,
// fewer than six axes, branches off the chain, frames and joints beside the
// arm, joints frozen away from zero).
#include <string>

namespace tarvel::essai {

// A file path, not URDF text: tests must open it rather than parse the string.
inline const std::string kScara = std::string(TARVEL_DONNEES) + "/urdf/scara/scara.urdf";
// MaillagesImportTest goes up two parents from this path to reach the package folder, so the file
// must stay at bras_deporte/urdf/ inside its package.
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

// Six axes on a base mounted at 30 degrees, its wrist's second axis at 60
// degrees from the first: every rotary axis but the last is tilted from x, y
// and z of the base at the zero pose.
inline const std::string kBrasIncline = R"(<?xml version="1.0"?>
<robot name="bras incliné">
  <link name="socle"><visual><origin xyz="0 0 0.05"/><geometry><box size="0.3 0.3 0.1"/></geometry></visual></link>
  <link name="embase"><visual><origin xyz="0 0 0.05"/><geometry><cylinder radius="0.1" length="0.1"/></geometry></visual></link>
  <link name="epaule"><visual><origin xyz="0 0 0.1"/><geometry><box size="0.12 0.12 0.2"/></geometry></visual></link>
  <link name="bras"><visual><origin xyz="0 0 0.15"/><geometry><box size="0.06 0.08 0.3"/></geometry></visual></link>
  <link name="avant_bras"><visual><origin xyz="0.12 0 0.03"/><geometry><box size="0.24 0.06 0.06"/></geometry></visual></link>
  <link name="poignet1"><visual><origin xyz="0.03 0 0"/><geometry><box size="0.06 0.05 0.05"/></geometry></visual></link>
  <link name="poignet2"><visual><origin xyz="0.03 0.02 0"/><geometry><box size="0.06 0.04 0.04"/></geometry></visual></link>
  <link name="flasque"><visual><origin xyz="0.01 0 0"/><geometry><cylinder radius="0.03" length="0.02"/></geometry></visual></link>
  <link name="outil"/>
  <joint name="montage" type="fixed"><parent link="socle"/><child link="embase"/><origin xyz="0 0 0.1" rpy="0.5235987755982988 0 0"/></joint>
  <joint name="a1" type="revolute"><parent link="embase"/><child link="epaule"/><origin xyz="0 0 0.1"/>
    <axis xyz="0 0 1"/><limit lower="-2.9" upper="2.9" effort="1" velocity="2"/></joint>
  <joint name="a2" type="revolute"><parent link="epaule"/><child link="bras"/><origin xyz="0.05 0 0.2"/>
    <axis xyz="0 1 0"/><limit lower="-1.5" upper="1.5" effort="1" velocity="2"/></joint>
  <joint name="a3" type="revolute"><parent link="bras"/><child link="avant_bras"/><origin xyz="0 0 0.3"/>
    <axis xyz="0 1 0"/><limit lower="-2" upper="1.2" effort="1" velocity="2"/></joint>
  <joint name="a4" type="revolute"><parent link="avant_bras"/><child link="poignet1"/><origin xyz="0.25 0 0.03"/>
    <axis xyz="1 0 0"/><limit lower="-3" upper="3" effort="1" velocity="3"/></joint>
  <joint name="a5" type="revolute"><parent link="poignet1"/><child link="poignet2"/><origin xyz="0.06 0 0"/>
    <axis xyz="0.5 0.8660254037844386 0"/><limit lower="-2" upper="2" effort="1" velocity="3"/></joint>
  <joint name="a6" type="revolute"><parent link="poignet2"/><child link="flasque"/><origin xyz="0.06 0.03 0" rpy="0 0 -0.5235987755982988"/>
    <axis xyz="1 0 0"/><limit lower="-3" upper="3" effort="1" velocity="4"/></joint>
  <joint name="fixe_outil" type="fixed"><parent link="flasque"/><child link="outil"/><origin xyz="0.04 0 0"/></joint>
</robot>
)";

// A six-axis arm as industrial descriptions lay it out: an empty frame "base"
// fixed on the root beside the arm, "flange" and "tool0" fixed at its end, and
// a balancing cylinder on the first link whose two joints imitate joint_2.
inline const std::string kBrasIndustriel = R"(<?xml version="1.0"?>
<robot name="bras industriel">
  <link name="base_link"><visual><origin xyz="0 0 0.1"/><geometry><box size="0.4 0.4 0.2"/></geometry></visual></link>
  <link name="base"/>
  <link name="link_1"><visual><origin xyz="0 0 -0.1"/><geometry><box size="0.3 0.3 0.2"/></geometry></visual></link>
  <link name="link_2"><visual><origin xyz="0 0 0.3"/><geometry><box size="0.1 0.1 0.6"/></geometry></visual></link>
  <link name="link_3"><visual><origin xyz="0.2 0 0.1"/><geometry><box size="0.4 0.1 0.1"/></geometry></visual></link>
  <link name="link_4"><visual><geometry><cylinder radius="0.04" length="0.1"/></geometry></visual></link>
  <link name="link_5"><visual><geometry><sphere radius="0.04"/></geometry></visual></link>
  <link name="link_6"><visual><geometry><box size="0.02 0.06 0.06"/></geometry></visual></link>
  <link name="flange"/>
  <link name="tool0"/>
  <link name="cylindre"><visual><origin xyz="0 0 0.2"/><geometry><cylinder radius="0.05" length="0.4"/></geometry></visual></link>
  <link name="tige"><visual><origin xyz="0 0 0.2"/><geometry><cylinder radius="0.02" length="0.4"/></geometry></visual></link>
  <joint name="base_link-base" type="fixed"><parent link="base_link"/><child link="base"/></joint>
  <joint name="joint_1" type="revolute"><parent link="base_link"/><child link="link_1"/><origin xyz="0 0 0.45"/>
    <axis xyz="0 0 1"/><limit lower="-2.9668" upper="2.9668" effort="1" velocity="2"/></joint>
  <joint name="joint_2" type="revolute"><parent link="link_1"/><child link="link_2"/><origin xyz="0.15 0 0"/>
    <axis xyz="0 1 0"/><limit lower="-1.5708" upper="2.618" effort="1" velocity="2"/></joint>
  <joint name="joint_3" type="revolute"><parent link="link_2"/><child link="link_3"/><origin xyz="0 0 0.6"/>
    <axis xyz="0 1 0"/><limit lower="-2.7" upper="1.4" effort="1" velocity="2"/></joint>
  <joint name="joint_4" type="revolute"><parent link="link_3"/><child link="link_4"/><origin xyz="0.5 0 0.12"/>
    <axis xyz="1 0 0"/><limit lower="-3.3161" upper="3.3161" effort="1" velocity="3"/></joint>
  <joint name="joint_5" type="revolute"><parent link="link_4"/><child link="link_5"/><origin xyz="0.1 0 0"/>
    <axis xyz="0 1 0"/><limit lower="-2.1817" upper="2.1817" effort="1" velocity="3"/></joint>
  <joint name="joint_6" type="revolute"><parent link="link_5"/><child link="link_6"/><origin xyz="0.09 0 0"/>
    <axis xyz="1 0 0"/><limit lower="-6.2832" upper="6.2832" effort="1" velocity="4"/></joint>
  <joint name="joint_6-flange" type="fixed"><parent link="link_6"/><child link="flange"/></joint>
  <joint name="flange-tool0" type="fixed"><parent link="flange"/><child link="tool0"/>
    <origin rpy="0 1.5707963267948966 0"/></joint>
  <joint name="cylindre" type="revolute"><parent link="link_1"/><child link="cylindre"/><origin xyz="-0.2 0 0.1"/>
    <axis xyz="0 1 0"/><limit lower="-1.6" upper="1.6" effort="1" velocity="2"/><mimic joint="joint_2" multiplier="-1"/></joint>
  <joint name="tige" type="prismatic"><parent link="cylindre"/><child link="tige"/><origin xyz="0 0 0.1"/>
    <axis xyz="0 0 1"/><limit lower="0" upper="0.3" effort="1" velocity="1"/><mimic joint="joint_2"/></joint>
</robot>
)";

// A gantry carrying two columns: the first ends the chain; the second, off
// the chain, slides between -4915 and -1005 mm and its wrist turns between
// 30 and 86 degrees, so that neither can be frozen at zero; a finger imitates
// the wrist with -1.
inline const std::string kPortique = R"(<?xml version="1.0"?>
<robot name="portique">
  <link name="monde"><visual><origin xyz="0 0 3"/><geometry><box size="4 0.2 0.2"/></geometry></visual></link>
  <link name="base"/>
  <link name="chariot"><visual><geometry><box size="0.3 0.3 0.1"/></geometry></visual></link>
  <link name="traverse"><visual><origin rpy="0 0 0.2"/><geometry><box size="0.2 2 0.1"/></geometry></visual></link>
  <link name="colonne1"><visual><origin xyz="0 0 1"/><geometry><box size="0.1 0.1 2"/></geometry></visual></link>
  <link name="poignet1"><visual><geometry><box size="0.1 0.05 0.05"/></geometry></visual></link>
  <link name="outil1"/>
  <link name="colonne2"><visual><origin xyz="0 0 1"/><geometry><box size="0.12 0.1 2"/></geometry></visual></link>
  <link name="poignet2"><visual><origin xyz="0 0 -0.05" rpy="0.1 0 0"/><geometry><box size="0.1 0.06 0.1"/></geometry></visual></link>
  <link name="doigt2"><visual><origin xyz="0.02 0 -0.04"/><geometry><box size="0.02 0.02 0.08"/></geometry></visual></link>
  <joint name="monde-base" type="fixed"><parent link="monde"/><child link="base"/></joint>
  <joint name="x" type="prismatic"><parent link="monde"/><child link="chariot"/><origin xyz="0 0 6"/>
    <axis xyz="1 0 0"/><limit lower="-1" upper="3" effort="1" velocity="1"/></joint>
  <joint name="y" type="prismatic"><parent link="chariot"/><child link="traverse"/>
    <axis xyz="0 1 0"/><limit lower="-1" upper="1" effort="1" velocity="1"/></joint>
  <joint name="z1" type="prismatic"><parent link="traverse"/><child link="colonne1"/><origin xyz="0 0.5 0"/>
    <axis xyz="0 0 1"/><limit lower="-4.915" upper="-1.005" effort="1" velocity="1"/></joint>
  <joint name="a1" type="revolute"><parent link="colonne1"/><child link="poignet1"/><origin xyz="0 0 -0.1"/>
    <axis xyz="0 0 1"/><limit lower="-3" upper="3" effort="1" velocity="1"/></joint>
  <joint name="fixe_outil1" type="fixed"><parent link="poignet1"/><child link="outil1"/><origin xyz="0 0 -0.1"/></joint>
  <joint name="z2" type="prismatic"><parent link="traverse"/><child link="colonne2"/><origin xyz="0 -0.5 0" rpy="0 0 0.3"/>
    <axis xyz="0 0 1"/><limit lower="-4.915" upper="-1.005" effort="1" velocity="1"/></joint>
  <joint name="a2" type="revolute"><parent link="colonne2"/><child link="poignet2"/><origin xyz="0 0 -0.1"/>
    <axis xyz="1 0 0"/><limit lower="0.5235987755982988" upper="1.5" effort="1" velocity="1"/></joint>
  <joint name="d2" type="revolute"><parent link="poignet2"/><child link="doigt2"/><origin xyz="0 0 -0.1"/>
    <axis xyz="0 1 0"/><limit lower="-1" upper="1" effort="1" velocity="1"/><mimic joint="a2" multiplier="-1"/></joint>
</robot>
)";

}  // namespace tarvel::essai
