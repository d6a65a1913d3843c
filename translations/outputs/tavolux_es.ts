<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>DesignCheck</name>
    <message>
        <source>beyond any size</source>
        <translation>fuera de toda medida</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>%1: %2 boards per side; a ring holds %3</source>
        <translation>%1: %2 tablas por lado; un anillo lleva %3</translation>
    </message>
    <message>
        <source>%1: %2 sides; a table has %3 sides</source>
        <translation>%1: %2 lados; una mesa tiene %3 lados</translation>
    </message>
    <message>
        <source>%1: the %2 would be %3; it must be %4</source>
        <translation>%1: %2 – resultaría %3; debe ser %4</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>more than %1 and at most %2</source>
        <translation>más de %1 y como máximo %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4)</source>
        <translation>%1: %2, %3 (%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the width must be more than 0</source>
        <translation>el ancho debe ser mayor que 0</translation>
    </message>
    <message>
        <source>the thickness must be more than 0</source>
        <translation>el grosor debe ser mayor que 0</translation>
    </message>
    <message>
        <source>a 2 X 2 is 1 1/2 in wide, a 2 X 12 11 1/4 in; a foot allows a custom board a little wider</source>
        <translation>un 2 X 2 mide 1 1/2 pulg de ancho, un 2 X 12 11 1/4 pulg; un pie deja a una tabla a medida algo más de ancho</translation>
    </message>
    <message>
        <source>1 X boards are 3/4 in thick, 4 X lumber 3 1/2 in; thinner or thicker is no deck</source>
        <translation>las tablas 1 X tienen 3/4 pulg de grosor, la madera 4 X 3 1/2 pulg; más fina o más gruesa no es una tarima</translation>
    </message>
    <message>
        <source>supports and legs from 1 X (3/4 in) to 4 X (3 1/2 in) lumber</source>
        <translation>travesaños y patas de madera de 1 X (3/4 pulg) a 4 X (3 1/2 pulg)</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Número de lados</translation>
    </message>
    <message>
        <source>side count</source>
        <translation>número de lados</translation>
    </message>
    <message>
        <source>sides</source>
        <translation>lados</translation>
    </message>
    <message>
        <source>a polygon has at least 3 sides; drawings set more than 15 to 15, and past 24 a side is little longer than its boards are wide</source>
        <translation>un polígono tiene al menos 3 lados; los dibujos reducen más de 15 a 15, y pasados 24 un lado apenas es más largo que el ancho de sus tablas</translation>
    </message>
    <message>
        <source>Table Decking Amount</source>
        <translation>Número de tablas del tablero</translation>
    </message>
    <message>
        <source>boards per side</source>
        <translation>tablas por lado</translation>
    </message>
    <message>
        <source>a ring holds at least one board; twelve make a ring 1 1/2 to 13 ft deep</source>
        <translation>un anillo lleva al menos una tabla; doce forman un anillo de 1 1/2 a 13 pies de fondo</translation>
    </message>
    <message>
        <source>Seat Decking Amount</source>
        <translation>Número de tablas del banco</translation>
    </message>
    <message>
        <source>Table Supports</source>
        <translation>Travesaños de la mesa</translation>
    </message>
    <message>
        <source>width</source>
        <translation>ancho</translation>
    </message>
    <message>
        <source>in</source>
        <translation>pulg</translation>
    </message>
    <message>
        <source>Seat Supports</source>
        <translation>Travesaños del banco</translation>
    </message>
    <message>
        <source>Legs Size</source>
        <translation>Sección de las patas</translation>
    </message>
    <message>
        <source>Table Decking</source>
        <translation>Tablas del tablero</translation>
    </message>
    <message>
        <source>board width</source>
        <translation>ancho de tabla</translation>
    </message>
    <message>
        <source>Seat Decking</source>
        <translation>Tablas del banco</translation>
    </message>
    <message>
        <source>Table Deck Thickness</source>
        <translation>Grosor de las tablas del tablero</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>grosor</translation>
    </message>
    <message>
        <source>Seat Deck Thickness</source>
        <translation>Grosor de las tablas del banco</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Grosor de los travesaños</translation>
    </message>
    <message>
        <source>Table Height</source>
        <translation>Altura de la mesa</translation>
    </message>
    <message>
        <source>leg length</source>
        <translation>longitud de las patas</translation>
    </message>
    <message>
        <source>the legs would have no length</source>
        <translation>las patas no tendrían longitud</translation>
    </message>
    <message>
        <source>a leg is a piece of wood</source>
        <translation>una pata es una pieza de madera</translation>
    </message>
    <message>
        <source>table supports' bolt height on the legs</source>
        <translation>altura de los pernos de los travesaños de la mesa en las patas</translation>
    </message>
    <message>
        <source>the table supports would not clear the floor</source>
        <translation>los travesaños de la mesa tocarían el suelo</translation>
    </message>
    <message>
        <source>the supports hang from the legs</source>
        <translation>los travesaños cuelgan de las patas</translation>
    </message>
    <message>
        <source>Seat Height</source>
        <translation>Altura del asiento</translation>
    </message>
    <message>
        <source>seat supports' bolt height on the legs</source>
        <translation>altura de los pernos de los travesaños del banco en las patas</translation>
    </message>
    <message>
        <source>the seat supports would not clear the floor</source>
        <translation>los travesaños del banco tocarían el suelo</translation>
    </message>
    <message>
        <source>seat below the table top</source>
        <translation>asiento por debajo del tablero</translation>
    </message>
    <message>
        <source>the seat must be below the table top</source>
        <translation>el asiento debe quedar por debajo del tablero</translation>
    </message>
    <message>
        <source>one sits below the table</source>
        <translation>uno se sienta más bajo que la mesa</translation>
    </message>
    <message>
        <source>Deck Gap Openings</source>
        <translation>Separación entre tablas</translation>
    </message>
    <message>
        <source>table decking ring depth</source>
        <translation>fondo del anillo de tablas del tablero</translation>
    </message>
    <message>
        <source>the table decking ring would have no depth</source>
        <translation>el anillo de tablas del tablero no tendría fondo</translation>
    </message>
    <message>
        <source>a ring is its boards and the gaps between</source>
        <translation>un anillo son sus tablas y las separaciones entre ellas</translation>
    </message>
    <message>
        <source>seat decking ring depth</source>
        <translation>fondo del anillo de tablas del banco</translation>
    </message>
    <message>
        <source>the seat decking ring would have no depth</source>
        <translation>el anillo de tablas del banco no tendría fondo</translation>
    </message>
    <message>
        <source>table support length</source>
        <translation>longitud de los travesaños de la mesa</translation>
    </message>
    <message>
        <source>the table supports would have no length</source>
        <translation>los travesaños de la mesa no tendrían longitud</translation>
    </message>
    <message>
        <source>a support is a piece of wood</source>
        <translation>un travesaño es una pieza de madera</translation>
    </message>
    <message>
        <source>Seat To Table</source>
        <translation>Del asiento a la mesa</translation>
    </message>
    <message>
        <source>seat support length</source>
        <translation>longitud de los travesaños del banco</translation>
    </message>
    <message>
        <source>the seat supports would have no length</source>
        <translation>los travesaños del banco no tendrían longitud</translation>
    </message>
    <message>
        <source>table top height</source>
        <translation>altura del tablero</translation>
    </message>
    <message>
        <source>children's tables stand from about 18 in, bar tables 40 to 42 in; 48 in is above any</source>
        <translation>las mesas infantiles miden desde unas 18 pulg, las mesas altas de bar 40 a 42 pulg; 48 pulg supera a cualquiera</translation>
    </message>
    <message>
        <source>seat height</source>
        <translation>altura del asiento</translation>
    </message>
    <message>
        <source>a toddler's bench is about 8 in high, a bar stool's seat 30 in</source>
        <translation>un banco para niños pequeños mide unas 8 pulg de alto, el asiento de un taburete de bar 30 pulg</translation>
    </message>
    <message>
        <source>distance from the table top to the seat ring</source>
        <translation>distancia del tablero al anillo del asiento</translation>
    </message>
    <message>
        <source>the seat ring lies outside the table top; beyond 2 ft no one reaches the table</source>
        <translation>el anillo del asiento queda fuera del tablero; más allá de 2 pies nadie alcanza la mesa</translation>
    </message>
    <message>
        <source>gap between deck boards</source>
        <translation>separación entre las tablas</translation>
    </message>
    <message>
        <source>deck gaps are 1/8 to 1/2 in; 1 in is wider than any and narrower than every board</source>
        <translation>las separaciones entre tablas son de 1/8 a 1/2 pulg; 1 pulg es más que cualquier separación y menos que cualquier tabla</translation>
    </message>
    <message>
        <source>Table Centre Hole</source>
        <translation>Agujero central de la mesa</translation>
    </message>
    <message>
        <source>centre hole diameter</source>
        <translation>diámetro del agujero central</translation>
    </message>
    <message>
        <source>an umbrella pole takes 1 1/2 to 2 in, a planter a foot; a wider hole leaves a ring, not a top</source>
        <translation>un mástil de sombrilla necesita de 1 1/2 a 2 pulg, una jardinera un pie; un agujero mayor deja un anillo, no un tablero</translation>
    </message>
    <message>
        <source>legs' slope from upright</source>
        <translation>inclinación de las patas respecto a la vertical</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>legs lean out so that their feet stand apart; past 45 degrees they push out more than they carry</source>
        <translation>las patas se abren para que sus pies queden separados; pasados 45 grados empujan hacia fuera más de lo que cargan</translation>
    </message>
    <message>
        <source>table supports' short edge</source>
        <translation>canto corto de los travesaños de la mesa</translation>
    </message>
    <message>
        <source>the outer end's cut at the leg angle must stay on the support</source>
        <translation>el corte en bisel del extremo exterior, al ángulo de las patas, debe quedar dentro del travesaño</translation>
    </message>
    <message>
        <source>seat supports' short edge</source>
        <translation>canto corto de los travesaños del banco</translation>
    </message>
    <message>
        <source>clear height between the table and the seat supports</source>
        <translation>altura libre entre los travesaños de la mesa y del banco</translation>
    </message>
    <message>
        <source>the two gusset plates between them, 1/2 in each, must fit</source>
        <translation>las dos cartelas entre ellos, de 1/2 pulg cada una, deben caber</translation>
    </message>
    <message>
        <source>height of the lowest gusset plate</source>
        <translation>altura de la cartela más baja</translation>
    </message>
    <message>
        <source>the gusset plate under the seat supports must clear the floor</source>
        <translation>la cartela bajo los travesaños del banco no debe tocar el suelo</translation>
    </message>
    <message>
        <source>gusset plates' narrower side</source>
        <translation>lado menor de las cartelas</translation>
    </message>
    <message>
        <source>the plates are cut from a 4 x 8 ft plywood sheet; they grow with the table top</source>
        <translation>las cartelas se cortan de un tablero de contrachapado de 4 x 8 pies; crecen con el tablero de la mesa</translation>
    </message>
    <message>
        <source>room at a leg's top beside the next support</source>
        <translation>espacio en la cabeza de una pata junto al travesaño siguiente</translation>
    </message>
    <message>
        <source>the corner lines close in toward the centre; the legs meet the supports where they are far enough apart</source>
        <translation>las líneas de esquina se juntan hacia el centro; las patas se unen a los travesaños donde estos están bastante separados</translation>
    </message>
    <message>
        <source>room between the legs and the gusset plate</source>
        <translation>espacio entre las patas y la cartela</translation>
    </message>
    <message>
        <source>the legs meet the table supports beyond the gusset plate under them</source>
        <translation>las patas se unen a los travesaños de la mesa más allá de la cartela que hay debajo</translation>
    </message>
    <message>
        <source>room for the table supports' gusset bolt</source>
        <translation>espacio para el perno de la cartela de los travesaños de la mesa</translation>
    </message>
    <message>
        <source>the bolt lies on the support, past its inner end</source>
        <translation>el perno queda en el travesaño, pasado su extremo interior</translation>
    </message>
    <message>
        <source>room for the table supports' leg bolt</source>
        <translation>espacio para el perno de pata de los travesaños de la mesa</translation>
    </message>
    <message>
        <source>the bolt lies on the support, before its outer end</source>
        <translation>el perno queda en el travesaño, antes de su extremo exterior</translation>
    </message>
    <message>
        <source>room for the seat supports' leg bolt</source>
        <translation>espacio para el perno de pata de los travesaños del banco</translation>
    </message>
    <message>
        <source>leg bolt beyond the gusset bolts</source>
        <translation>perno de pata más allá de los pernos de la cartela</translation>
    </message>
    <message>
        <source>the leg must meet the support beyond the gusset plate</source>
        <translation>la pata debe unirse al travesaño más allá de la cartela</translation>
    </message>
    <message>
        <source>seat supports' bolt below the table supports' on the legs</source>
        <translation>perno de los travesaños del banco por debajo del de los de la mesa en las patas</translation>
    </message>
    <message>
        <source>two bolts cannot share a hole</source>
        <translation>dos pernos no pueden compartir un agujero</translation>
    </message>
    <message>
        <source>room for the table supports' bolt at the leg's top</source>
        <translation>espacio para el perno de los travesaños de la mesa en la cabeza de la pata</translation>
    </message>
    <message>
        <source>the bolt lies on the leg, below its top</source>
        <translation>el perno queda en la pata, por debajo de su cabeza</translation>
    </message>
</context>
</TS>
