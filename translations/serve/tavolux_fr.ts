<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>LumberOptions</name>
    <message>
        <source>--set %1 needs a nominal size "2 X 2" to "2 X 12" or "custom", got '%2'</source>
        <translation>--set %1 attend une section nominale de « 2 X 2 » à « 2 X 12 » ou « custom », reçu '%2'</translation>
    </message>
    <message>
        <source>--set %1 needs a nominal size "2 X 2" to "2 X 12", a section of the region's lumber (%2) or "custom", got '%3'</source>
        <translation>--set %1 attend une section nominale de « 2 X 2 » à « 2 X 12 », une section du bois de la région (%2) ou « custom », reçu '%3'</translation>
    </message>
</context>
</TS>
