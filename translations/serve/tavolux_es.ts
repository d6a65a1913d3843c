<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>LumberOptions</name>
    <message>
        <source>--set %1 needs a nominal size "2 X 2" to "2 X 12" or "custom", got '%2'</source>
        <translation>--set %1 necesita una escuadría nominal de «2 X 2» a «2 X 12» o «custom»; se recibió '%2'</translation>
    </message>
    <message>
        <source>--set %1 needs a nominal size "2 X 2" to "2 X 12", a section of the region's lumber (%2) or "custom", got '%3'</source>
        <translation>--set %1 necesita una escuadría nominal de «2 X 2» a «2 X 12», una sección de la madera de la región (%2) o «custom»; se recibió '%3'</translation>
    </message>
</context>
</TS>
