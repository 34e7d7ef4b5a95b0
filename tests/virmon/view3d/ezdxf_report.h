#pragma once
// Reads a DXF file with ezdxf (the system Python's Debian package) and
// reports its audit errors, its 3DFACE count and their layers:
// "errors <n> faces <n> layers <a>,<b>...".

#include <cstdio>
#include <string>

#include "support/temp_folder.h"

namespace ezdxf_report {

inline std::string Report(const std::string& path) {
    const std::string script =
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "a = doc.audit()\n"
        "faces = doc.modelspace().query('3DFACE')\n"
        "layers = sorted(set(f.dxf.layer for f in faces))\n"
        "print('errors', len(a.errors), 'faces', len(faces), 'layers', ','.join(layers))\n";
    testing_support::TempFolder t;
    const std::string py = t.Write("check.py", script);
    const std::string command = "/usr/bin/python3 " + py + " '" + path + "' 2>&1";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

}  // namespace ezdxf_report
