#!/usr/bin/env bash
# Writes the demo-made seeds of the fuzz corpus (corpus/<target>/demo-*) from a
# small generated project: ./seed_corpus.sh <folder of zovdemo>. The
# hand-made seeds (corpus/<target>/hand-*) and the regression inputs
# (corpus/<target>/crash-*) are kept as they are.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:?usage: seed_corpus.sh <folder of zovdemo>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/zovdemo" --program "$work/prog" --data "$work/data" --storeys 2 --bays-x 2 --bays-y 1 --name P.ZO4 --perform-results whole >/dev/null
p=$work/prog d=$work/data c=$here/corpus
rs=$'\x1e'   # the targets' file separator
seed() {   # seed <target> <name> <file>...: the files joined by the separator
  mkdir -p "$c/$1"
  local out=$c/$1/demo-$2 first=1
  : >"$out"
  shift 2
  for f in "$@"; do
    ((first)) || printf '%s' "$rs" >>"$out"
    first=0
    [[ -f $f ]] && cat "$f" >>"$out"
  done
}
seed project_text zo4 "$d/P.ZO4" "$d/P.AKS"
seed options_file ops "$d/P.OPS"
seed code_table cod "$p/ZOV4.COD" "$p/FIYAT.BIL"
seed catalogues program "$p/LOAD.USE" /dev/null /dev/null /dev/null "$p/ISOLATOR.DAT" "$p/ZOVprofil.lst"
seed seismic_results ear "$d/P.EAR"
seed storey_mass mass "$d/P.MASS"
seed displacement_file dis "$d/P.DIS"
seed vertical_mode_file vmod "$d/P.VMod"
seed storey_stiffness_file ssm "$d/P.SSM"
seed mode_period_file tp1 "$d/P.TP1"
seed working_folder working "$p/WORKING.DIR" "$d/WORKING"
seed stroke_font fon "$p/ROMANS.FON"
seed perform_result_file dd1 "$d/P_DD1.PERF"
seed member_loads loa "$d/P.LOA"
seed soil_records zem "$d/P.ZEM"
seed report_heading txt "$p/ZOV4.TXT"
seed report_heading txt-en "$p/ZOV4\$.TXT"
seed site_spectrum spc "$p/TDY97.SPC"
# A finite-element run of a smaller building and its stair mesh.
"$bin/zovdemo" --program "$work/prog" --data "$work/fea" --storeys 2 --bays-x 2 --bays-y 1 --name P.ZO4 --fea-model \
  --stair-model >/dev/null
seed fea_model_file fea3d "$work/fea/P.Fea3D"
seed fea_mode_file feamod "$work/fea/P.FeaMod"
seed stair_mesh_file stair "$work/fea/P.Stair"
seed block_seismic_loads wrkrep "$work/fea/P.FeaSeismic" "$work/fea/P.WrkRep"
# The print engine's files, as the printing program's golden jobs on the demo write them.
f=$here/../fixtures/dralip
seed graphic_page_pictures general "$f/general.GPR"
seed graphic_page_pictures modes "$f/seismic/modes_tr.GPR"
seed chapter_index general "$f/general.IDX"
seed chapter_index columns "$f/column_wall/columns_tr.IDX"
# A picture line of the general report (its first picture block) as a storey picture file.
mkdir -p "$c/storey_picture"
awk '/^\/\/GifPicture\/\//{getline; printf "%s\r\n", $0; exit}' "$f/general.GPR" | tr -d '\r' |
  awk '{printf "%s\r\n", $0}' >"$c/storey_picture/demo-general-picture"
