<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 Zorvane -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Window</name>
    <message>
        <source>Right :</source>
        <translation>Juste&#xa0;:</translation>
    </message>
</context>
</TS>
