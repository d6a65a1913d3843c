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
</TS>
