#!/usr/bin/env python3
"""Writes the two ST-Bridge fixtures of the import tests: one two-storey steel frame, written once as
version 2.0.2 (UTF-8, with the namespace) and once as version 1.4 (Shift_JIS, no namespace, 1.x names).

The frame: stories 1FL (0), 2FL (4000), RFL (7500, named "R階" in the 1.4 file); H columns C1 on grid A,
box columns C2 on grid C; girders G1 (joint section, ends heavier than the centre) along X and G2 (SH) along
Y on 2FL, G1 built-up H on RFL; small beams B1 between mid-span nodes of the G1 girders; an RC column and
a steel brace that the import skips."""
import pathlib

HERE = pathlib.Path(__file__).parent

levels = {1: 0, 2: 4000, 3: 7500}
plan = {1: (0, 0), 2: (6000, 0), 3: (0, 5000), 4: (6000, 5000), 5: (3000, 0), 6: (3000, 5000)}


def nid(level, p):
    return level * 10 + p


nodes = [(nid(l, p), x, y, z) for l, z in levels.items() for p, (x, y) in plan.items()]
# Column sections per floor: C1 (H) on grid 1 and 2, C2 (box) on grid 3 and 4.
columns = []
mid = 1
for level in (1, 2):
    for p in (1, 2):
        columns.append((mid, f"{level}C1", nid(level, p), nid(level + 1, p), 10 + level))
        mid += 1
    for p in (3, 4):
        columns.append((mid, f"{level}C2", nid(level, p), nid(level + 1, p), 20 + level))
        mid += 1
girders = [
    (101, "2G1", nid(2, 1), nid(2, 2), 31), (102, "2G1", nid(2, 3), nid(2, 4), 31),
    (103, "2G2", nid(2, 1), nid(2, 3), 32), (104, "2G2", nid(2, 2), nid(2, 4), 32),
    (105, "RG1", nid(3, 1), nid(3, 2), 33), (106, "RG1", nid(3, 3), nid(3, 4), 33),
]
beams = [(201, "2B1", nid(2, 5), nid(2, 6), 41), (202, "RB1", nid(3, 5), nid(3, 6), 41)]


def v2():
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<ST_BRIDGE xmlns="https://www.building-smart.or.jp/dl" version="2.0.2">',
           '<StbCommon app_name="fixture" project_name="試験架構"/>', '<StbModel>', '<StbNodes>']
    out += [f'<StbNode id="{i}" X="{x}" Y="{y}" Z="{z}" kind="ON_COLUMN"/>' for i, x, y, z in nodes]
    out += ['</StbNodes>', '<StbStories>']
    for level, name in ((1, "1FL"), (2, "2FL"), (3, "RFL")):
        ids = "".join(f'<StbNodeId id="{nid(level, p)}"/>' for p in plan)
        out.append(f'<StbStory id="{level}" name="{name}" height="{levels[level]}" kind="GENERAL">'
                   f'<StbNodeIdList>{ids}</StbNodeIdList></StbStory>')
    out += ['</StbStories>', '<StbMembers>', '<StbColumns>']
    out += [f'<StbColumn id="{i}" name="{n}" id_node_bottom="{b}" id_node_top="{t}" rotate="0" '
            f'id_section="{s}" kind_structure="S" offset_bottom_X="0" offset_bottom_Y="0" offset_bottom_Z="0" '
            f'offset_top_X="0" offset_top_Y="0" offset_top_Z="0" condition_bottom="FIX" condition_top="FIX"/>'
            for i, n, b, t, s in columns]
    out.append('<StbColumn id="9" name="1RC1" id_node_bottom="1" id_node_top="1" rotate="0" id_section="90" '
               'kind_structure="RC"/>')
    out += ['</StbColumns>', '<StbGirders>']
    for i, n, a, b, s in girders:
        extra = ' joint_start="800" joint_end="800" kind_joint_start="BOLT" kind_joint_end="BOLT"' if s == 31 else ''
        offset = ' offset_start_Z="1e+021"' if i == 106 else ''
        out.append(f'<StbGirder id="{i}" name="{n}" id_node_start="{a}" id_node_end="{b}" rotate="0" '
                   f'id_section="{s}" kind_structure="S" isFoundation="false"{extra}{offset}/>')
    out += ['</StbGirders>', '<StbBeams>']
    out += [f'<StbBeam id="{i}" name="{n}" id_node_start="{a}" id_node_end="{b}" rotate="0" id_section="{s}" '
            f'kind_structure="S" isFoundation="false"/>' for i, n, a, b, s in beams]
    out += ['</StbBeams>', '<StbBraces>',
            '<StbBrace id="301" name="V1" id_node_start="1" id_node_end="12" id_section="51" kind_structure="S" '
            'kind_brace="VERTICAL"/>', '</StbBraces>', '</StbMembers>', '<StbSections>']
    for sid, floor in ((11, "1"), (12, "2")):
        out.append(f'<StbSecColumn_S id="{sid}" name="C1" floor="{floor}" kind_column="COLUMN" isReferenceDirection="true">'
                   '<StbSecSteelFigureColumn_S base_type="EXPOSE">'
                   '<StbSecSteelColumn_S_Same shape="H-400x200x8x13x13" strength_main="SN490B"/>'
                   '</StbSecSteelFigureColumn_S></StbSecColumn_S>')
    for sid, floor in ((21, "1"), (22, "2")):
        out.append(f'<StbSecColumn_S id="{sid}" name="C2" floor="{floor}" kind_column="COLUMN" isReferenceDirection="true">'
                   '<StbSecSteelFigureColumn_S base_type="EXPOSE">'
                   '<StbSecSteelColumn_S_NotSame pos="BOTTOM" shape="BCR-400x400x16" strength_main="BCR295"/>'
                   '<StbSecSteelColumn_S_NotSame pos="TOP" shape="BCR-400x400x16" strength_main="BCR295"/>'
                   '</StbSecSteelFigureColumn_S></StbSecColumn_S>')
    out.append('<StbSecBeam_S id="31" name="G1" floor="2" kind_beam="GIRDER" isCanti="false" isOutin="false">'
               '<StbSecSteelFigureBeam_S>'
               '<StbSecSteelBeam_S_Joint pos="START" shape="H-500x200x10x16x13" strength_main="SN490B"/>'
               '<StbSecSteelBeam_S_Joint pos="CENTER" shape="H-500x200x9x14x13" strength_main="SN490B"/>'
               '<StbSecSteelBeam_S_Joint pos="END" shape="H-500x200x10x16x13" strength_main="SN490B"/>'
               '</StbSecSteelFigureBeam_S></StbSecBeam_S>')
    # G2 carries the floor label "3" although its girders sit on 2FL: the story wins, and the report says so.
    out.append('<StbSecBeam_S id="32" name="G2" floor="3" kind_beam="GIRDER" isCanti="false" isOutin="false">'
               '<StbSecSteelFigureBeam_S><StbSecSteelBeam_S_Straight shape="SH-450x200x9x14x13" strength_main="SN400B"/>'
               '</StbSecSteelFigureBeam_S></StbSecBeam_S>')
    out.append('<StbSecBeam_S id="33" name="G1" floor="R" kind_beam="GIRDER" isCanti="false" isOutin="false">'
               '<StbSecSteelFigureBeam_S><StbSecSteelBeam_S_Straight shape="BH-450x200x9x19" strength_main="SN490B"/>'
               '</StbSecSteelFigureBeam_S></StbSecBeam_S>')
    out.append('<StbSecBeam_S id="41" name="B1" floor="2" kind_beam="BEAM" isCanti="false" isOutin="false">'
               '<StbSecSteelFigureBeam_S><StbSecSteelBeam_S_Straight shape="H-300x150x6.5x9x13" strength_main="SS400"/>'
               '</StbSecSteelFigureBeam_S></StbSecBeam_S>')
    out.append('<StbSecBrace_S id="51" name="V1" floor="1"><StbSecSteelFigureBrace_S>'
               '<StbSecSteelBrace_S_Same shape="L-65x65x6" strength_main="SS400"/>'
               '</StbSecSteelFigureBrace_S></StbSecBrace_S>')
    out += ['<StbSecSteel>',
            '<StbSecRoll-H name="H-400x200x8x13x13" type="H" A="400" B="200" t1="8.0000000000000018" t2="13" r="13"/>',
            '<StbSecRoll-H name="H-500x200x10x16x13" type="H" A="500" B="200" t1="10" t2="16" r="13"/>',
            '<StbSecRoll-H name="H-500x200x9x14x13" type="H" A="500" B="200" t1="9" t2="14" r="13"/>',
            '<StbSecRoll-H name="SH-450x200x9x14x13" type="SH" A="450" B="200" t1="9" t2="14" r="13"/>',
            '<StbSecBuild-H name="BH-450x200x9x19" A="450" B="200" t1="9" t2="19"/>',
            '<StbSecRoll-H name="H-300x150x6.5x9x13" type="H" A="300" B="150" t1="6.5" t2="9" r="13"/>',
            '<StbSecRoll-BOX name="BCR-400x400x16" type="BCR" A="400" B="400" t="16" r="40"/>',
            '<StbSecRoll-L name="L-65x65x6" type="SINGLE" A="65" B="65" t1="6" t2="6" r1="8.5" r2="4"/>',
            '</StbSecSteel>', '</StbSections>', '<StbJoints/>', '</StbModel>', '</ST_BRIDGE>']
    return "\n".join(out) + "\n"


def v14():
    out = ['<?xml version="1.0" encoding="Shift_JIS"?>', '<ST_BRIDGE version="1.4.00">',
           '<StbCommon app_name="fixture" project_name="試験架構"/>', '<StbModel>', '<StbNodes>']
    out += [f'<StbNode id="{i}" x="{x}" y="{y}" z="{z}" kind="ON_COLUMN"/>' for i, x, y, z in nodes]
    out += ['</StbNodes>', '<StbStories>']
    for level, name in ((1, "1FL"), (2, "2FL"), (3, "R階")):
        ids = "".join(f'<StbNodeid id="{nid(level, p)}"/>' for p in plan)
        out.append(f'<StbStory id="{level}" name="{name}" height="{levels[level]}" kind="GENERAL">'
                   f'<StbNodeid_List>{ids}</StbNodeid_List></StbStory>')
    out += ['</StbStories>', '<StbMembers>', '<StbColumns>']
    out += [f'<StbColumn id="{i}" name="{n}" idNode_bottom="{b}" idNode_top="{t}" rotate="0" id_section="{s}" '
            f'kind_structure="S"/>' for i, n, b, t, s in columns]
    out.append('<StbColumn id="9" name="1RC1" idNode_bottom="1" idNode_top="1" id_section="90" kind_structure="RC"/>')
    out += ['</StbColumns>', '<StbGirders>']
    for i, n, a, b, s in girders:
        offset = ' offset_start_Z="1e+021"' if i == 106 else ''
        out.append(f'<StbGirder id="{i}" name="{n}" idNode_start="{a}" idNode_end="{b}" rotate="0" id_section="{s}" '
                   f'kind_structure="S"{offset}/>')
    out += ['</StbGirders>', '<StbBeams>']
    out += [f'<StbBeam id="{i}" name="{n}" idNode_start="{a}" idNode_end="{b}" id_section="{s}" kind_structure="S"/>'
            for i, n, a, b, s in beams]
    out += ['</StbBeams>', '<StbBraces>',
            '<StbBrace id="301" name="V1" idNode_start="1" idNode_end="12" id_section="51" kind_structure="S"/>',
            '</StbBraces>', '</StbMembers>', '<StbSections>']
    for sid, floor in ((11, "1"), (12, "2")):
        out.append(f'<StbSecColumn_S id="{sid}" name="C1" floor="{floor}" kind_column="COLUMN" direction="true">'
                   '<StbSecSteelColumn pos="ALL" shape="H-400x200x8x13x13" strength_main="SN490B"/></StbSecColumn_S>')
    for sid, floor in ((21, "1"), (22, "2")):
        out.append(f'<StbSecColumn_S id="{sid}" name="C2" floor="{floor}" kind_column="COLUMN" direction="true">'
                   '<StbSecSteelColumn pos="ALL" shape="BCR-400x400x16" strength_main="BCR295"/></StbSecColumn_S>')
    out.append('<StbSecBeam_S id="31" name="G1" floor="2" kind_beam="GIRDER">'
               '<StbSecSteelBeam pos="START" shape="H-500x200x10x16x13" strength_main="SN490B"/>'
               '<StbSecSteelBeam pos="CENTER" shape="H-500x200x9x14x13" strength_main="SN490B"/>'
               '<StbSecSteelBeam pos="END" shape="H-500x200x10x16x13" strength_main="SN490B"/></StbSecBeam_S>')
    out.append('<StbSecBeam_S id="32" name="G2" floor="3" kind_beam="GIRDER">'
               '<StbSecSteelBeam pos="ALL" shape="SH-450x200x9x14x13" strength_main="SN400B"/></StbSecBeam_S>')
    out.append('<StbSecBeam_S id="33" name="G1" floor="R" kind_beam="GIRDER">'
               '<StbSecSteelBeam pos="ALL" shape="BH-450x200x9x19" strength_main="SN490B"/></StbSecBeam_S>')
    out.append('<StbSecBeam_S id="41" name="B1" floor="2" kind_beam="BEAM">'
               '<StbSecSteelBeam pos="ALL" shape="H-300x150x6.5x9x13" strength_main="SS400"/></StbSecBeam_S>')
    out += ['<StbSecSteel>',
            '<StbSecRoll-H name="H-400x200x8x13x13" type="H" A="400" B="200" t1="8.0000000000000018" t2="13" r="13"/>',
            '<StbSecRoll-H name="H-500x200x10x16x13" type="H" A="500" B="200" t1="10" t2="16" r="13"/>',
            '<StbSecRoll-H name="H-500x200x9x14x13" type="H" A="500" B="200" t1="9" t2="14" r="13"/>',
            '<StbSecRoll-H name="SH-450x200x9x14x13" type="SH" A="450" B="200" t1="9" t2="14" r="13"/>',
            '<StbSecBuild-H name="BH-450x200x9x19" A="450" B="200" t1="9" t2="19"/>',
            '<StbSecRoll-H name="H-300x150x6.5x9x13" type="H" A="300" B="150" t1="6.5" t2="9" r="13"/>',
            '<StbSecRoll-BOX name="BCR-400x400x16" type="BCR" A="400" B="400" t="16" R="40"/>',
            '</StbSecSteel>', '</StbSections>', '</StbModel>', '</ST_BRIDGE>']
    return "\r\n".join(out) + "\r\n"


(HERE / "frame_2_0_2_utf8.stb").write_bytes(v2().encode("utf-8"))
(HERE / "frame_1_4_sjis.stb").write_bytes(v14().encode("cp932"))
