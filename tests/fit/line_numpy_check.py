#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""ondavix-fit --line against numpy: the same series fitted here by
weighted least squares on the design matrix (numpy.linalg.lstsq on rows
scaled by 1/u(y); equal weights and the covariance scaled by the residual
variance where no u(y) is given), through the origin and affine, and the
wavelength as slope times d with its uncertainty propagated by hand."""
import json
import subprocess
import sys

import numpy as np

tool, folder = sys.argv[1], sys.argv[2]


def read(name, separator, comma):
    rows = []
    for line in open(f"{folder}/{name}"):
        fields = line.strip().split(separator)
        if comma:
            fields = [f.replace(",", ".") for f in fields]
        try:
            rows.append([float(f) if f else None for f in fields])
        except ValueError:
            continue  # the header
    return rows


def expected(rows, origin):
    x = np.array([r[0] for r in rows])
    y = np.array([r[-2] if len(r) == 4 else r[1] for r in rows])
    weighted = len(rows[0]) == 4 and rows[0][3] is not None
    u = np.array([r[3] for r in rows]) if weighted else np.ones_like(x)
    design = np.column_stack([x] if origin else [x, np.ones_like(x)])
    coefficients, *_ = np.linalg.lstsq(design / u[:, None], y / u, rcond=None)
    residuals = y - design @ coefficients
    chi2 = float(np.sum((residuals / u) ** 2))
    dof = len(x) - design.shape[1]
    covariance = np.linalg.inv((design / u[:, None]).T @ (design / u[:, None]))
    if not weighted:
        covariance *= chi2 / dof
    return coefficients, np.sqrt(np.diag(covariance)), chi2, dof, residuals


failures = 0


def close(what, got, want, tolerance=1e-10):
    global failures
    if abs(got - want) > tolerance * max(abs(want), 1e-300):
        print(f"{what}: ondavix-fit {got!r}, numpy {want!r}")
        failures += 1


cases = [("points.csv", ",", False), ("commas.csv", ";", True), ("unweighted.tsv", "\t", False)]
for name, separator, comma in cases:
    rows = read(name, separator, comma)
    for origin in (True, False):
        arguments = [tool, "--line", "--format=json", "--derive=lambda", "--with=d=100+-2", f"{folder}/{name}"]
        if origin:
            arguments.insert(2, "--through-origin")
        report = json.loads(subprocess.run(arguments, capture_output=True, text=True, check=True).stdout)
        (slope, *intercept), (u_slope, *u_intercept), chi2, dof, residuals = expected(rows, origin)
        label = f"{name} {'through the origin' if origin else 'affine'}"
        close(label + " slope", report["slope"]["value"], slope)
        close(label + " u(slope)", report["slope"]["uncertainty"], u_slope)
        if not origin:
            close(label + " intercept", report["intercept"]["value"], intercept[0], 1e-9)
            close(label + " u(intercept)", report["intercept"]["uncertainty"], u_intercept[0])
        close(label + " chi2", report["chi2"], chi2, 1e-8)
        if report["dof"] != dof:
            print(f"{label}: dof {report['dof']}, numpy {dof}")
            failures += 1
        for k, r in enumerate(residuals):
            close(f"{label} residual {k + 1}", report["residuals"][k], r, 1e-9 if abs(r) > 1e-6 else 1e6)
        # lambda = slope d (slope in mm/m is 1e-3 lambda/d): nm.
        lam = slope * 1e-3 * 100e-6 * 1e9
        u_lam = lam * np.hypot(u_slope / slope, 2 / 100)
        close(label + " lambda", report["derived"]["value"], lam)
        close(label + " u(lambda)", report["derived"]["uncertainty"], u_lam)
        print(f"{label}: slope {report['slope']['value']:.12g} (numpy {slope:.12g}), "
              f"lambda {report['derived']['written']}")
sys.exit(1 if failures else 0)
