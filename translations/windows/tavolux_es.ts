<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de Tavolux</translation>
    </message>
    <message>
        <source>Version 4.2 - Revised Sep 27, 2001</source>
        <translation>Versión 4.2 - revisada el 27 sep. 2001</translation>
    </message>
    <message>
        <source>Designs Construction Plans for Round Patio/Picnic Tables </source>
        <translation>Diseña planos de mesas redondas de patio y de pícnic </translation>
    </message>
    <message>
        <source>A Windows Computer Program</source>
        <translation>Un programa informático para Windows</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>These plans are for the personal use of the owner of this program;</source>
        <translation>Estos planos son para uso personal del propietario de este programa;</translation>
    </message>
    <message>
        <source>check every dimension against your own lumber before you cut.</source>
        <translation>compruebe cada medida con su propia madera antes de cortar.</translation>
    </message>
    <message>
        <source>SAFETY WARNING</source>
        <translation>ADVERTENCIA DE SEGURIDAD</translation>
    </message>
    <message>
        <source>Always load test you finished table to ensure it will support the </source>
        <translation>Pruebe siempre con carga la mesa terminada: debe soportar las </translation>
    </message>
    <message>
        <source>intended loads.</source>
        <translation>cargas previstas.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> Zoraradorevor Evuzodor and Plans - Version 4.2 - Revised Sep 27, 2001</source>
        <translation> Zoraradorevor Evuzodor y planos - Versión 4.2 - revisada el 27 sep. 2001</translation>
    </message>
</context>
<context>
    <name>IllustrationWindow</name>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Ángulos</translation>
    </message>
    <message>
        <source>Table Tipping</source>
        <translation>Vuelco de la mesa</translation>
    </message>
</context>
<context>
    <name>HelpNotes</name>
    <message>
        <source>All designs are limited to a maximum of two angles. One angle for the decking and the other angle is for all other cuts.</source>
        <translation>Todos los diseños se limitan a un máximo de dos ángulos: uno para las tablas del tablero y otro para todos los demás cortes.</translation>
    </message>
    <message>
        <source>The Help screen illustrates how to check the angle cuts.</source>
        <translation>La pantalla de ayuda muestra cómo comprobar los cortes en ángulo.</translation>
    </message>
    <message>
        <source>Good quality tables are generally made using red cedar lumber which tends to resist wood rot and twisting.</source>
        <translation>Las mesas de buena calidad suelen hacerse con madera de cedro rojo, que resiste bien la pudrición y el alabeo.</translation>
    </message>
    <message>
        <source>This program design uses only two angles. One angle is for the leg and support framing components while the other angle is for the seat and table decking components.</source>
        <translation>Este programa diseña con solo dos ángulos. Un ángulo es para las patas y las piezas de los bastidores de apoyo, y el otro para las tablas de los asientos y del tablero.</translation>
    </message>
    <message>
        <source>Always gusset the support frames first, then bolt the legs in place. Finally, you will have to either nail or screw the components around each bolt connection to permanently secure the frame.</source>
        <translation>Coloque siempre primero las cartelas de los bastidores de apoyo y después fije las patas con pernos. Por último, clave o atornille las piezas alrededor de cada unión con perno para fijar el bastidor de forma permanente.</translation>
    </message>
    <message>
        <source>It may take a little more time but accuracy of all cut and drilled components is essential to ensure the best and quickest table assembly.</source>
        <translation>Puede llevar algo más de tiempo, pero la precisión de todas las piezas cortadas y taladradas es esencial para lograr el mejor y más rápido montaje de la mesa.</translation>
    </message>
    <message>
        <source>For a compass, use a wood member with a nail for the centre point. Draw a circle to the gusset outer radius. Draw the point to point lines around the circle. Draw staight lines to the centre point. Place the gusset radius set holes on these lines.</source>
        <translation>Como compás, use un listón de madera con un clavo en el centro. Trace un círculo con el radio exterior de la cartela. Trace las líneas de punto a punto alrededor del círculo. Trace líneas rectas hasta el centro. Sitúe sobre estas líneas los agujeros de la cartela, al radio indicado.</translation>
    </message>
    <message>
        <source>No Jigs are required. Drill the holes precisely as shown on the plans and bolt the components together.</source>
        <translation>No hace falta ninguna plantilla. Taladre los agujeros exactamente como se indica en los planos y una las piezas con pernos.</translation>
    </message>
    <message>
        <source>This program has very few limits on design procedures. If necessary, it will loop through various functions attempting to satisfy the users input request. If the design does not work out, please redesign and try again.</source>
        <translation>Este programa pone muy pocos límites al diseño. Si es necesario, repite varios cálculos para intentar cumplir con los datos introducidos. Si el diseño no sale bien, modifíquelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Program limitations are 3 to 15 sides limiting the design to two angles. Even if the users input request exceeds the programs limitations, it will always try to design the table and may return a messy drawing. Go back to the design panel and try again.</source>
        <translation>El programa está limitado a entre 3 y 15 lados, lo que limita el diseño a dos ángulos. Aunque los datos introducidos superen estos límites, siempre intentará diseñar la mesa y puede devolver un dibujo confuso. Vuelva al panel de diseño e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Suggested Materials:   Dry seasoned red cedar lumber species which resists warping and will last for a long time, </source>
        <translation>Materiales recomendados:   madera de cedro rojo seca y bien curada, que resiste el alabeo y dura mucho tiempo, </translation>
    </message>
    <message>
        <source> spruce or fir plywood for the gussets and rust resistant bolts, acorn nuts and flat washers, screws and nails (galvanized or plated).</source>
        <translation> de contrachapado de abeto o pino para las cartelas, y pernos, tuercas ciegas, arandelas planas, tornillos y clavos resistentes al óxido (galvanizados o cincados).</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>%1,  %2 %3, %4</source>
        <translation>%1, %3 de %2 de %4</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Bitmap Image (*.bmp)</source>
        <translation>Imagen de mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>DXF Drawings (*.dxf)</source>
        <translation>Dibujos DXF (*.dxf)</translation>
    </message>
    <message>
        <source>GIF Image (*.gif)</source>
        <translation>Imagen GIF (*.gif)</translation>
    </message>
    <message>
        <source>OBJ Models (*.obj);;STL Models (*.stl)</source>
        <translation>Modelos OBJ (*.obj);;Modelos STL (*.stl)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Tavolux Designs (*.tavolux)</source>
        <translation>Diseños de Tavolux (*.tavolux)</translation>
    </message>
    <message>
        <source>Export 3D Model</source>
        <translation>Exportar el modelo 3D</translation>
    </message>
    <message>
        <source>Export Pieces as DXF</source>
        <translation>Exportar las piezas en DXF</translation>
    </message>
    <message>
        <source>Export Plan Book</source>
        <translation>Exportar el cuaderno de planos</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Abrir diseño</translation>
    </message>
    <message>
        <source>Save Design As</source>
        <translation>Guardar diseño como</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation>El diseño tiene cambios sin guardar. ¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>The design %1 has changes that are not saved. Save them first?</source>
        <translation>El diseño %1 tiene cambios sin guardar. ¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>Cannot create file %1. %2</source>
        <translation>No se puede crear el archivo %1. %2</translation>
    </message>
    <message>
        <source>Cannot create file %1. A model file ends in .obj or .stl</source>
        <translation>No se puede crear el archivo %1. Un archivo de modelo termina en .obj o .stl</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the GIF file %1: %2</source>
        <translation>No se puede escribir el archivo GIF %1: %2</translation>
    </message>
    <message>
        <source>No GIF file was written: %1.</source>
        <translation>No se ha escrito ningún archivo GIF: %1.</translation>
    </message>
    <message>
        <source>No model of this design: %1</source>
        <translation>No hay modelo 3D de este diseño: %1</translation>
    </message>
    <message>
        <source>The bitmap %1 cannot be read: %2</source>
        <translation>No se puede leer el mapa de bits %1: %2</translation>
    </message>
    <message>
        <source>The printer %1 could not print the materials</source>
        <translation>La impresora %1 no ha podido imprimir los materiales</translation>
    </message>
    <message>
        <source>The printer %1 could not print the page</source>
        <translation>La impresora %1 no ha podido imprimir la página</translation>
    </message>
    <message>
        <source>the GIF encoder failed (%1)</source>
        <translation>el codificador GIF ha fallado (%1)</translation>
    </message>
    <message>
        <source>the bitmap has no pixels</source>
        <translation>el mapa de bits no tiene píxeles</translation>
    </message>
    <message>
        <source>the bitmap is %1 x %2 pixels and a GIF is at most %3 x %3</source>
        <translation>el mapa de bits tiene %1 x %2 píxeles y un GIF como máximo %3 x %3</translation>
    </message>
    <message>
        <source>the bitmap has %1 colours and a GIF holds at most %2</source>
        <translation>el mapa de bits tiene %1 colores y un GIF admite como máximo %2</translation>
    </message>
    <message>
        <source>the file is cut short (%1 of its %2 bytes)</source>
        <translation>el archivo está cortado (%1 de sus %2 bytes)</translation>
    </message>
    <message>
        <source>the bitmap is %1 x %2 pixels, which needs %3 MB to decode, more than the %4 MB of memory of this machine</source>
        <translation>el mapa de bits tiene %1 x %2 píxeles y necesita %3 MB para decodificarse, más que los %4 MB de memoria de este equipo</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MB of memory of this machine</source>
        <translation>el archivo es mayor que los %1 MB de memoria de este equipo</translation>
    </message>
    <message>
        <source>the materials could not be painted</source>
        <translation>no se han podido dibujar los materiales</translation>
    </message>
    <message>
        <source>the plan book could not be drawn</source>
        <translation>no se ha podido dibujar el cuaderno de planos</translation>
    </message>
</context>
<context>
    <name>PlansWindow</name>
    <message>
        <source>   Plans</source>
        <translation>   Planos</translation>
    </message>
</context>
<context>
    <name>MaterialsWindow</name>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>%1  Materials</source>
        <translation>%1  Materiales</translation>
    </message>
    <message>
        <source>Materials materials</source>
        <translation>Lista de materiales</translation>
    </message>
    <message>
        <source>%1 materials</source>
        <translation>%1 materiales</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cut List</source>
        <translation>Lista de corte</translation>
    </message>
    <message>
        <source>Buy List</source>
        <translation>Lista de compra</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Herrajes</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>Saw kerf (in):</source>
        <translation>Ancho del corte (pulg.):</translation>
    </message>
    <message>
        <source>End trim (in):</source>
        <translation>Recorte en los extremos (pulg.):</translation>
    </message>
    <message>
        <source>Buy one spare board of each size</source>
        <translation>Comprar una tabla de reserva de cada sección</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Length (ft)</source>
        <translation>Longitud (pies)</translation>
    </message>
    <message>
        <source>Price per board</source>
        <translation>Precio por tabla</translation>
    </message>
    <message>
        <source>Example prices, not quotes: edit a length or a price and the buy list is made again.</source>
        <translation>Precios de ejemplo, no presupuestos: cambie una longitud o un precio y la lista de compra se vuelve a hacer.</translation>
    </message>
</context>
<context>
    <name>StrengthWindow</name>
    <message>
        <source>Wood:</source>
        <translation>Madera:</translation>
    </message>
    <message>
        <source>Seat load:</source>
        <translation>Carga en el asiento:</translation>
    </message>
    <message>
        <source>Table load:</source>
        <translation>Carga en la mesa:</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Sin advertencias.</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>The design file %1 %2</source>
        <translation>El archivo de diseño %1 %2</translation>
    </message>
    <message>
        <source>The design file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de diseño %1: %2</translation>
    </message>
    <message>
        <source>The design file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo de diseño %1: %2</translation>
    </message>
    <message>
        <source>The design file &quot;%1&quot; is not among the run&apos;s files</source>
        <translation>El archivo de diseño &quot;%1&quot; no está entre los archivos de la ejecución</translation>
    </message>
    <message>
        <source>note: the design file %1 %2</source>
        <translation>nota: el archivo de diseño %1 %2</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>the text of %1</source>
        <translation>el texto de %1</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>la nota</translation>
    </message>
    <message>
        <source>a &quot;note&quot;</source>
        <translation>para &quot;note&quot;</translation>
    </message>
    <message>
        <source>a text of %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <source>has %1 that is not a text</source>
        <translation>tiene %1 un valor que no es un texto</translation>
    </message>
    <message>
        <source>has %1 longer than %2 characters</source>
        <translation>tiene %1 un texto de más de %2 caracteres</translation>
    </message>
    <message>
        <source>has &quot;texts&quot; that are neither &quot;%1&quot; nor &quot;%2&quot;</source>
        <translation>tiene unos &quot;texts&quot; que no son ni &quot;%1&quot; ni &quot;%2&quot;</translation>
    </message>
    <message>
        <source>has &quot;units&quot; that are neither &quot;%1&quot; nor &quot;%2&quot;</source>
        <translation>tiene unas &quot;units&quot; que no son ni &quot;%1&quot; ni &quot;%2&quot;</translation>
    </message>
    <message>
        <source>has a &quot;panel&quot; that is not an object of texts</source>
        <translation>tiene un &quot;panel&quot; que no es un objeto de textos</translation>
    </message>
    <message>
        <source>has a &quot;preset&quot; that is neither a preset&apos;s title nor null</source>
        <translation>tiene un &quot;preset&quot; que no es ni el título de un modelo predefinido ni null</translation>
    </message>
    <message>
        <source>has a &quot;species&quot; that is not one of %1</source>
        <translation>tiene una &quot;species&quot; que no es ninguna de %1</translation>
    </message>
    <message>
        <source>has a &quot;version&quot; that is not a format version</source>
        <translation>tiene una &quot;version&quot; que no es una versión del formato</translation>
    </message>
    <message>
        <source>has an unknown field %1</source>
        <translation>tiene un campo desconocido %1</translation>
    </message>
    <message>
        <source>has an unknown panel box %1</source>
        <translation>tiene una casilla del panel desconocida %1</translation>
    </message>
    <message>
        <source>has no field %1</source>
        <translation>no tiene el campo %1</translation>
    </message>
    <message>
        <source>has no text for the panel box %1</source>
        <translation>no tiene texto para la casilla del panel %1</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>is not JSON: %1 at line %2, column %3</source>
        <translation>no es JSON: %1 en la línea %2, columna %3</translation>
    </message>
    <message>
        <source>is not JSON: the escape %1 at line %2, column %3 is half of a UTF-16 surrogate pair and names no character</source>
        <translation>no es JSON: el escape %1 en la línea %2, columna %3 es la mitad de un par sustituto UTF-16 y no designa ningún carácter</translation>
    </message>
    <message>
        <source>is not a Tavolux design (it holds no JSON object)</source>
        <translation>no es un diseño de Tavolux (no contiene ningún objeto JSON)</translation>
    </message>
    <message>
        <source>is not a Tavolux design (its &quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>no es un diseño de Tavolux (su &quot;format&quot; no es &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>names the preset %1 but its texts are not that preset&apos;s: it is opened as a custom design</source>
        <translation>nombra el modelo predefinido %1 pero sus textos no son los de ese modelo: se abre como diseño a medida</translation>
    </message>
    <message>
        <source>says %1 in %2 beside the width %3 in %4: the width stands and the box now says %5</source>
        <translation>indica %1 en %2 junto al ancho %3 en %4: vale el ancho y la casilla indica ahora %5</translation>
    </message>
    <message>
        <source>was written by a newer Tavolux (format version %1; this one reads version %2)</source>
        <translation>fue escrito por un Tavolux más reciente (versión del formato %1; este lee la versión %2)</translation>
    </message>
</context>
<context>
    <name>StockCatalogue</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number</source>
        <translation>%1 &apos;%2&apos; no es un número</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not more than 0</source>
        <translation>%1 &apos;%2&apos; no es mayor que 0</translation>
    </message>
    <message>
        <source>the thickness</source>
        <translation>el grosor</translation>
    </message>
    <message>
        <source>the width</source>
        <translation>el ancho</translation>
    </message>
    <message>
        <source>the length</source>
        <translation>la longitud</translation>
    </message>
    <message>
        <source>a %1 line is %2</source>
        <translation>una línea %1 se escribe %2</translation>
    </message>
    <message>
        <source>volume,board feet or volume,cubic metres</source>
        <translation>volume,board feet o volume,cubic metres</translation>
    </message>
    <message>
        <source>units,mm or units,in</source>
        <translation>units,mm o units,in</translation>
    </message>
    <message>
        <source>a quoted field is not closed, or text follows its closing quote</source>
        <translation>un campo entre comillas no está cerrado, o hay texto tras la comilla de cierre</translation>
    </message>
    <message>
        <source>the volume &apos;%1&apos; is neither &apos;board feet&apos; nor &apos;cubic metres&apos;</source>
        <translation>el volumen &apos;%1&apos; no es ni &apos;board feet&apos; ni &apos;cubic metres&apos;</translation>
    </message>
    <message>
        <source>the units &apos;%1&apos; are neither &apos;mm&apos; nor &apos;in&apos;</source>
        <translation>las unidades &apos;%1&apos; no son ni &apos;mm&apos; ni &apos;in&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a catalogue line (catalogue, source, currency, volume, units, species, section or stock)</source>
        <translation>&apos;%1&apos; no es una línea de catálogo (catalogue, source, currency, volume, units, species, section o stock)</translation>
    </message>
    <message>
        <source>the section has no name</source>
        <translation>la sección no tiene nombre</translation>
    </message>
    <message>
        <source>the section &apos;%1&apos; is given twice</source>
        <translation>la sección &apos;%1&apos; figura dos veces</translation>
    </message>
    <message>
        <source>the section &apos;%1&apos; is not given by a section line before</source>
        <translation>la sección &apos;%1&apos; no figura antes en ninguna línea section</translation>
    </message>
    <message>
        <source>the price &apos;%1&apos; is not a number, 0 or more</source>
        <translation>el precio &apos;%1&apos; no es un número igual o mayor que 0</translation>
    </message>
    <message>
        <source>the catalogue has no catalogue,ID,NAME line</source>
        <translation>al catálogo le falta la línea catalogue,ID,NAME</translation>
    </message>
    <message>
        <source>the catalogue has no currency line</source>
        <translation>al catálogo le falta la línea currency</translation>
    </message>
    <message>
        <source>the catalogue has no section line</source>
        <translation>al catálogo le falta una línea section</translation>
    </message>
    <message>
        <source>the section &apos;%1&apos; has no stock line</source>
        <translation>la sección &apos;%1&apos; no tiene ninguna línea stock</translation>
    </message>
</context>
<context>
    <name>BatchMessages</name>
    <message>
        <source> (- reads standard input)</source>
        <translation> (- lee la entrada estándar)</translation>
    </message>
    <message>
        <source>--batch cannot run inside a batch</source>
        <translation>--batch no puede ejecutarse dentro de un lote</translation>
    </message>
    <message>
        <source>a double quote is not closed</source>
        <translation>unas comillas dobles no están cerradas</translation>
    </message>
    <message>
        <source>a single quote is not closed</source>
        <translation>una comilla simple no está cerrada</translation>
    </message>
    <message>
        <source>cannot read the batch file %1: %2</source>
        <translation>no se puede leer el archivo de lote %1: %2</translation>
    </message>
    <message>
        <source>line %1 of the batch file is longer than %2 bytes</source>
        <translation>la línea %1 del archivo de lote tiene más de %2 bytes</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>line %1: failed with exit status %2</source>
        <translation>línea %1: falló con el código de salida %2</translation>
    </message>
    <message>
        <source>the batch file has more than %1 lines to run (line %2): split it into several</source>
        <translation>el archivo de lote tiene más de %1 líneas que ejecutar (línea %2): divídalo en varios</translation>
    </message>
    <message>
        <source>the line ends in a backslash</source>
        <translation>la línea termina en una barra invertida</translation>
    </message>
</context>
</TS>
