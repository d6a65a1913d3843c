<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>LumberOptions</name>
    <message>
        <source>--set %1 needs a nominal size "2 X 2" to "2 X 12" or "custom", got '%2'</source>
        <translation>--set %1 braucht ein Nennmaß von „2 X 2“ bis „2 X 12“ oder „custom“, erhalten: '%2'</translation>
    </message>
    <message>
        <source>--set %1 needs a nominal size "2 X 2" to "2 X 12", a section of the region's lumber (%2) or "custom", got '%3'</source>
        <translation>--set %1 braucht ein Nennmaß von „2 X 2“ bis „2 X 12“, einen Querschnitt des Holzes der Region (%2) oder „custom“, erhalten: '%3'</translation>
    </message>
</context>
</TS>
