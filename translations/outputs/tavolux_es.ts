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
<context>
    <name>DrawingTitles</name>
    <message>
        <source>Pentagon</source>
        <translation>pentágono</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>hexágono</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>heptágono</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>octógono</translation>
    </message>
    <message>
        <source>5 Side Pentagon Adult Table</source>
        <translation>Mesa pentagonal para adultos (5 lados)</translation>
    </message>
    <message>
        <source>6 Side Hexagon Adult Table</source>
        <translation>Mesa hexagonal para adultos (6 lados)</translation>
    </message>
    <message>
        <source>7 Side Heptagon Adult Table</source>
        <translation>Mesa heptagonal para adultos (7 lados)</translation>
    </message>
    <message>
        <source>8 Side Octagon Adult Table</source>
        <translation>Mesa octogonal para adultos (8 lados)</translation>
    </message>
    <message>
        <source>5 Side Pentagon Childrens Table</source>
        <translation>Mesa pentagonal para niños (5 lados)</translation>
    </message>
    <message>
        <source>6 Side Hexagon Childrens Table</source>
        <translation>Mesa hexagonal para niños (6 lados)</translation>
    </message>
    <message>
        <source>7 Side Heptagon Childrens Table</source>
        <translation>Mesa heptagonal para niños (7 lados)</translation>
    </message>
    <message>
        <source>8 Side Octagon Childrens Table</source>
        <translation>Mesa octogonal para niños (8 lados)</translation>
    </message>
    <message>
        <source>Custom Design Patio Table</source>
        <translation>Mesa de jardín personalizada</translation>
    </message>
    <message>
        <source>Pentagon Adult Table</source>
        <translation>Mesa pentagonal para adultos</translation>
    </message>
    <message>
        <source>Hexagon Adult Table</source>
        <translation>Mesa hexagonal para adultos</translation>
    </message>
    <message>
        <source>Heptagon Adult Table</source>
        <translation>Mesa heptagonal para adultos</translation>
    </message>
    <message>
        <source>Octagon Adult Table</source>
        <translation>Mesa octogonal para adultos</translation>
    </message>
    <message>
        <source>Pentagon Childrens Table</source>
        <translation>Mesa pentagonal para niños</translation>
    </message>
    <message>
        <source>Hexagon Childrens Table</source>
        <translation>Mesa hexagonal para niños</translation>
    </message>
    <message>
        <source>Heptagon Childrens Table</source>
        <translation>Mesa heptagonal para niños</translation>
    </message>
    <message>
        <source>Octagon Childrens Table</source>
        <translation>Mesa octogonal para niños</translation>
    </message>
</context>
<context>
    <name>Drawings</name>
    <message>
        <source>Tavolux Patio Table Designs</source>
        <translation>Tavolux – diseños de mesas de jardín</translation>
    </message>
    <message>
        <source>%1 Side Patio Table</source>
        <translation>Mesa de jardín de %1 lados</translation>
    </message>
    <message>
        <source>%1 Side (%2) Patio Table</source>
        <translation>Mesa de jardín de %1 lados (%2)</translation>
    </message>
    <message>
        <source>Custom Design Patio Table %1</source>
        <translation>Mesa de jardín personalizada %1</translation>
    </message>
    <message>
        <source>%1. Long = %2</source>
        <translation>%1. Largo = %2</translation>
    </message>
    <message>
        <source>Short = %1</source>
        <translation>Corto = %1</translation>
    </message>
    <message>
        <source> Long </source>
        <translation> Largo </translation>
    </message>
    <message>
        <source>(Deck Member)</source>
        <translation>(Tabla)</translation>
    </message>
    <message>
        <source>(SB)</source>
        <translation>(R)</translation>
    </message>
    <message>
        <source> Short </source>
        <translation> Corto </translation>
    </message>
    <message>
        <source>Seat Decking:    (%1  --  %2)   SB = %3</source>
        <translation>Tablas del banco:    (%1  --  %2)   R = %3</translation>
    </message>
    <message>
        <source>Table Decking:   (%1  --  %2)   SB = %3</source>
        <translation>Tablas del tablero:   (%1  --  %2)   R = %3</translation>
    </message>
    <message>
        <source>Three Gusset plates are required (Recommend %1 Plywood)</source>
        <translation>Se necesitan tres cartelas (se recomienda contrachapado de %1)</translation>
    </message>
    <message>
        <source>Gusset Outer Radius: %1 and Point to Point: %2</source>
        <translation>Radio exterior de la cartela: %1, de vértice a vértice: %2</translation>
    </message>
    <message>
        <source>Gusset Outer Hole Radius: %1 and Point to Point: %2</source>
        <translation>Radio de los agujeros exteriores: %1, de vértice a vértice: %2</translation>
    </message>
    <message>
        <source>Gusset Inner Hole Radius: %1 and Point to Point: %2</source>
        <translation>Radio de los agujeros interiores: %1, de vértice a vértice: %2</translation>
    </message>
    <message>
        <source>Support Gusset Hole1:  %1</source>
        <translation>Travesaño, agujero de cartela 1:  %1</translation>
    </message>
    <message>
        <source>Support Gusset Hole2:  %1</source>
        <translation>Travesaño, agujero de cartela 2:  %1</translation>
    </message>
    <message>
        <source>Deck Gaps:    %1</source>
        <translation>Separación de tablas:    %1</translation>
    </message>
    <message>
        <source>Leg Set Back:  %1</source>
        <translation>Retranqueo de las patas:  %1</translation>
    </message>
    <message>
        <source>Table Height:    %1</source>
        <translation>Altura de la mesa:    %1</translation>
    </message>
    <message>
        <source>Seat Height:    %1</source>
        <translation>Altura del asiento:    %1</translation>
    </message>
    <message>
        <source>Table Decking:  %1  --  %2</source>
        <translation>Tablas del tablero:  %1  --  %2</translation>
    </message>
    <message>
        <source>Seat Decking:    %1  --  %2</source>
        <translation>Tablas del banco:    %1  --  %2</translation>
    </message>
    <message>
        <source>Seat To Table:    %1</source>
        <translation>Del asiento a la mesa:    %1</translation>
    </message>
    <message>
        <source>Centre Hole Size:    %1</source>
        <translation>Agujero central:    %1</translation>
    </message>
    <message>
        <source>Table Support Size:  %1</source>
        <translation>Travesaños de la mesa:  %1</translation>
    </message>
    <message>
        <source>Seat Support Size:    %1</source>
        <translation>Travesaños del banco:    %1</translation>
    </message>
    <message>
        <source>Leg Size:    %1</source>
        <translation>Sección de las patas:    %1</translation>
    </message>
    <message>
        <source>Total Area:  %1</source>
        <translation>Superficie total:  %1</translation>
    </message>
    <message>
        <source>Table Area: %1</source>
        <translation>Superficie de la mesa: %1</translation>
    </message>
    <message>
        <source>(Rafter Square Settings)</source>
        <translation>(Ajustes en la escuadra de carpintero)</translation>
    </message>
    <message>
        <source>   Deck Angle: %1 is %2 on %3</source>
        <translation>   Ángulo de las tablas: %1, es decir %2 en %3</translation>
    </message>
    <message>
        <source>   Leg and Support Angle: %1 is %2 on %3</source>
        <translation>   Ángulo de patas y travesaños: %1, es decir %2 en %3</translation>
    </message>
    <message>
        <source>Support Thickness:  %1     Table Deck Thickness:  %2</source>
        <translation>Grosor de los travesaños:  %1     Grosor de las tablas del tablero:  %2</translation>
    </message>
    <message>
        <source>Seat Deck Thickness:  %1</source>
        <translation>Grosor de las tablas del banco:  %1</translation>
    </message>
    <message>
        <source>  Custom design: for the owner's own use. Check all sizes before cutting.</source>
        <translation>  Diseño propio: para uso personal del propietario. Compruebe todas las medidas antes de cortar.</translation>
    </message>
    <message>
        <source>  Tavolux preset design: plans for the owner's own use, not for resale.</source>
        <translation>  Diseño predefinido de Tavolux: planos para uso personal del propietario, no para la reventa.</translation>
    </message>
    <message>
        <source> Zoraradorevor Evuzodor and Plans - Version 4.2 - Revised Sep 27, 2001</source>
        <translation> Zoraradorevor Evuzodor y planos – versión 4.2 – revisada el 27 sep. 2001</translation>
    </message>
    <message>
        <source>%1  Seat Detail</source>
        <translation>%1  Detalle del banco</translation>
    </message>
    <message>
        <source>%1  Table Detail</source>
        <translation>%1  Detalle del tablero</translation>
    </message>
    <message>
        <source>%1 ( %2 )  Decking </source>
        <translation>%1 ( %2 )  Tablas </translation>
    </message>
    <message>
        <source>%1  Gusset Detail</source>
        <translation>%1  Detalle de la cartela</translation>
    </message>
    <message>
        <source>Three Gusset plates are required</source>
        <translation>Se necesitan tres cartelas</translation>
    </message>
    <message>
        <source>Gusset Outer Radius: %1</source>
        <translation>Radio exterior de la cartela: %1</translation>
    </message>
    <message>
        <source>Gusset Outer Hole Radius: %1</source>
        <translation>Radio de los agujeros exteriores: %1</translation>
    </message>
    <message>
        <source>Gusset Inner Hole Radius: %1</source>
        <translation>Radio de los agujeros interiores: %1</translation>
    </message>
    <message>
        <source>Gusset Outer Point to Point: %1</source>
        <translation>Cartela exterior, de vértice a vértice: %1</translation>
    </message>
    <message>
        <source>Gusset Outer Hole Point to Point: %1</source>
        <translation>Agujeros exteriores, de vértice a vértice: %1</translation>
    </message>
    <message>
        <source>Gusset Inner Hole Point to Point: %1</source>
        <translation>Agujeros interiores, de vértice a vértice: %1</translation>
    </message>
    <message>
        <source>%1 ( %2 )  Table Support </source>
        <translation>%1 ( %2 )  Travesaño de mesa </translation>
    </message>
    <message>
        <source>%1 ( %2 )  Seat Support </source>
        <translation>%1 ( %2 )  Travesaño de banco </translation>
    </message>
    <message>
        <source> Hole Set Back is  %1</source>
        <translation> Retranqueo del agujero:  %1</translation>
    </message>
    <message>
        <source>%1 ( %2 )  Leg </source>
        <translation>%1 ( %2 )  Pata </translation>
    </message>
    <message>
        <source>Table Deck Thickness:  %1</source>
        <translation>Grosor de las tablas del tablero:  %1</translation>
    </message>
    <message>
        <source>Support Thickness :  %1</source>
        <translation>Grosor de los travesaños:  %1</translation>
    </message>
    <message>
        <source>Leg Angle:   %1</source>
        <translation>Ángulo de las patas:   %1</translation>
    </message>
    <message>
        <source>Deck Angle:  %1</source>
        <translation>Ángulo de las tablas:  %1</translation>
    </message>
    <message>
        <source>DeckGaps:    %1</source>
        <translation>Separación de tablas:    %1</translation>
    </message>
    <message>
        <source>LegSetBack:  %1</source>
        <translation>Retranqueo de las patas:  %1</translation>
    </message>
    <message>
        <source>%1  Support Detail</source>
        <translation>%1  Detalle del travesaño</translation>
    </message>
    <message>
        <source>Total Area: %1         Table Area: %2</source>
        <translation>Superficie total: %1         Superficie de la mesa: %2</translation>
    </message>
</context>
<context>
    <name>Hardware</name>
    <message>
        <source>Carriage bolt</source>
        <translation>Perno de carrocería</translation>
    </message>
    <message>
        <source>gusset plate to table supports</source>
        <translation>cartela a los travesaños de la mesa</translation>
    </message>
    <message>
        <source>gusset plates to seat supports</source>
        <translation>cartelas a los travesaños del banco</translation>
    </message>
    <message>
        <source>leg to table support and to seat support</source>
        <translation>pata al travesaño de la mesa y al del banco</translation>
    </message>
    <message>
        <source>Deck screw</source>
        <translation>Tornillo para tarima</translation>
    </message>
    <message>
        <source>deck boards to the supports under their ends</source>
        <translation>tablas a los travesaños bajo sus extremos</translation>
    </message>
    <message>
        <source>Exterior screw</source>
        <translation>Tornillo para exterior</translation>
    </message>
    <message>
        <source>through each leg into its supports, two beside each leg bolt</source>
        <translation>a través de cada pata en sus travesaños, dos junto a cada perno de pata</translation>
    </message>
    <message>
        <source>Flat washer</source>
        <translation>Arandela plana</translation>
    </message>
    <message>
        <source>under every nut</source>
        <translation>bajo cada tuerca</translation>
    </message>
    <message>
        <source>Hex nut</source>
        <translation>Tuerca hexagonal</translation>
    </message>
    <message>
        <source>on every bolt</source>
        <translation>en cada perno</translation>
    </message>
    <message>
        <source>Bolts are %1 carriage bolts, one flat washer and one hex nut each; a bolt's length is the shortest stock length that takes what it clamps plus the washer, the nut and two threads.</source>
        <translation>Los pernos son pernos de carrocería de %1, cada uno con una arandela plana y una tuerca hexagonal; el largo de un perno es el largo comercial más corto que abarca lo que aprieta más la arandela, la tuerca y dos hilos de rosca.</translation>
    </message>
    <message>
        <source>Each leg is bolted once to its table support and once to its seat support, through both thicknesses.</source>
        <translation>Cada pata se atornilla una vez a su travesaño de mesa y una vez a su travesaño de banco, atravesando ambos grosores.</translation>
    </message>
    <message>
        <source>One gusset plate lies under the inner ends of the table supports and two clamp the seat supports, above and below; each plate is bolted to each support on both bolt circles.</source>
        <translation>Una cartela va bajo los extremos interiores de los travesaños de la mesa y dos abrazan los del banco, por arriba y por abajo; cada cartela se atornilla a cada travesaño en los dos círculos de taladros.</translation>
    </message>
    <message>
        <source>Each deck board is screwed to the support under each of its ends with two screws per end; a screw reaches %1 into the support.</source>
        <translation>Cada tabla se atornilla al travesaño bajo cada uno de sus extremos con dos tornillos por extremo; un tornillo entra %1 en el travesaño.</translation>
    </message>
    <message>
        <source>A leg joint has a single bolt and could turn about it, so two #%1 exterior screws beside the bolt, through the leg into the support, lock it square; a gusset joint has two bolts on each support and needs none.</source>
        <translation>Una unión de pata tiene un solo perno y podría girar sobre él; por eso dos tornillos para exterior n.º %1 junto al perno, a través de la pata hasta el travesaño, la fijan a escuadra; una unión con cartela tiene dos pernos por travesaño y no los necesita.</translation>
    </message>
</context>
<context>
    <name>MaterialsText</name>
    <message>
        <source>the buy list is %1:</source>
        <translation>la lista de compra está %1:</translation>
    </message>
    <message>
        <source>as listed</source>
        <translation>tal cual</translation>
    </message>
    <message>
        <source>turned over</source>
        <translation>volteada</translation>
    </message>
    <message>
        <source>end for end</source>
        <translation>extremos invertidos</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>media vuelta</translation>
    </message>
    <message>
        <source>%1 board</source>
        <translation>%1 tabla</translation>
    </message>
    <message>
        <source>%1 boards</source>
        <translation>%1 tablas</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>óptimo</translation>
    </message>
    <message>
        <source>gap %1</source>
        <translation>diferencia %1</translation>
    </message>
    <message>
        <source>%1 board ft</source>
        <translation>%1 pies tablares</translation>
    </message>
    <message>
        <source>Board feet %1</source>
        <translation>Pies tablares %1</translation>
    </message>
    <message>
        <source>Cubic metres %1</source>
        <translation>Metros cúbicos %1</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Lista de corte</translation>
    </message>
    <message>
        <source>%1  %2 (%3), %4 of: long %5, short %6</source>
        <translation>%1  %2 (%3), %4 piezas: largo %5, corto %6</translation>
    </message>
    <message>
        <source>, ends %1 / %2</source>
        <translation>, extremos %1 / %2</translation>
    </message>
    <message>
        <source>Buy list (%1)</source>
        <translation>Lista de compra (%1)</translation>
    </message>
    <message>
        <source>%1 cut from %2</source>
        <translation>%1 cortado de %2</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, price %5</source>
        <translation>%1: %2, %3, %4, precio %5</translation>
    </message>
    <message>
        <source>%1 board at %2:</source>
        <translation>tabla de %1 a %2:</translation>
    </message>
    <message>
        <source>%1 at %2 (%3)</source>
        <translation>%1 a %2 (%3)</translation>
    </message>
    <message>
        <source>; offcut %1</source>
        <translation>; retal %1</translation>
    </message>
    <message>
        <source>%1 board at %2: spare</source>
        <translation>tabla de %1 a %2: de reserva</translation>
    </message>
    <message>
        <source>Not bought: %1</source>
        <translation>No comprado: %1</translation>
    </message>
    <message>
        <source>Total: %1, price %2, lower bound %3, %4</source>
        <translation>Total: %1, precio %2, cota inferior %3, %4</translation>
    </message>
    <message>
        <source>The total is %1</source>
        <translation>El total está %1</translation>
    </message>
    <message>
        <source>%1, weight %2, plywood %3</source>
        <translation>%1, peso %2, contrachapado %3</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Tornillería</translation>
    </message>
    <message>
        <source>%1 x %2 %3 (%4)</source>
        <translation>%1 x %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Table support</source>
        <translation>Travesaño de mesa</translation>
    </message>
    <message>
        <source>Seat support</source>
        <translation>Travesaño de banco</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Pata</translation>
    </message>
    <message>
        <source>Gusset plate</source>
        <translation>Cartela</translation>
    </message>
    <message>
        <source>Table deck board %1</source>
        <translation>Tabla del tablero %1</translation>
    </message>
    <message>
        <source>Seat deck board %1</source>
        <translation>Tabla del banco %1</translation>
    </message>
    <message>
        <source>1/2 in plywood</source>
        <translation>contrachapado de 1/2 pulg</translation>
    </message>
    <message>
        <source>square</source>
        <translation>a escuadra</translation>
    </message>
    <message>
        <source>%1 deg in</source>
        <translation>%1° hacia dentro</translation>
    </message>
    <message>
        <source>%1 deg out</source>
        <translation>%1° hacia fuera</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Canto largo</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Canto corto</translation>
    </message>
    <message>
        <source>Start end</source>
        <translation>Extremo inicial</translation>
    </message>
    <message>
        <source>Far end</source>
        <translation>Extremo opuesto</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Cortes</translation>
    </message>
    <message>
        <source>Offcut</source>
        <translation>Retal</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1 a %2 %3</translation>
    </message>
    <message>
        <source>spare</source>
        <translation>de reserva</translation>
    </message>
    <message>
        <source>no stock of %1 is on offer</source>
        <translation>no se ofrece %1</translation>
    </message>
    <message>
        <source>with 2 end trims of %1 it needs more than your longest stock, %2</source>
        <translation>con 2 despuntes de %1 necesita más que su largo comercial mayor, %2</translation>
    </message>
    <message>
        <source>longer than your longest stock, %1</source>
        <translation>más larga que su largo comercial mayor, %1</translation>
    </message>
    <message>
        <source>%1 %2 (%3), %4 of %5: %6: needs an %7 board or a splice</source>
        <translation>%1 %2 (%3), %4 de %5: %6: necesita una tabla de %7 o un empalme</translation>
    </message>
    <message>
        <source>%1 %2 (%3), %4 of %5: %6: needs a %7 board or a splice</source>
        <translation>%1 %2 (%3), %4 de %5: %6: necesita una tabla de %7 o un empalme</translation>
    </message>
    <message>
        <source>incomplete: %1 piece is longer than the stock and not in the price</source>
        <translation>incompleta: %1 pieza es más larga que las existencias y no está en el precio</translation>
    </message>
    <message>
        <source>incomplete: %1 pieces are longer than the stock and not in the price</source>
        <translation>incompleta: %1 piezas son más largas que las existencias y no están en el precio</translation>
    </message>
    <message>
        <source>saw kerf %1, end trim %2 off each end of a board</source>
        <translation>ancho de corte %1, despunte de %2 en cada extremo de la tabla</translation>
    </message>
    <message>
        <source>, one spare board of each size</source>
        <translation>, una tabla de reserva de cada sección</translation>
    </message>
    <message>
        <source>%1 lb (%2 kg, %3)</source>
        <translation>%1 lb (%2 kg, %3)</translation>
    </message>
    <message>
        <source>Boards: %1, price %2 (lower bound %3: %4)</source>
        <translation>Tablas: %1, precio %2 (cota inferior %3: %4)</translation>
    </message>
    <message>
        <source>Incomplete: %1 piece is longer than the stock and not in the price:</source>
        <translation>Incompleta: %1 pieza es más larga que las existencias y no está en el precio:</translation>
    </message>
    <message>
        <source>Incomplete: %1 pieces are longer than the stock and not in the price:</source>
        <translation>Incompleta: %1 piezas son más largas que las existencias y no están en el precio:</translation>
    </message>
    <message>
        <source>Board feet: %1</source>
        <translation>Pies tablares: %1</translation>
    </message>
    <message>
        <source>Cubic metres: %1</source>
        <translation>Metros cúbicos: %1</translation>
    </message>
    <message>
        <source>Lineal feet of %1: %2</source>
        <translation>Pies lineales de %1: %2</translation>
    </message>
    <message>
        <source>Lineal metres of %1: %2</source>
        <translation>Metros lineales de %1: %2</translation>
    </message>
    <message>
        <source>Weight of the table: %1</source>
        <translation>Peso de la mesa: %1</translation>
    </message>
    <message>
        <source>Plywood for the gusset plates: %1</source>
        <translation>Contrachapado para las cartelas: %1</translation>
    </message>
    <message>
        <source> lineal ft</source>
        <translation> pies lineales</translation>
    </message>
    <message>
        <source> lineal m</source>
        <translation> m lineales</translation>
    </message>
    <message>
        <source> sq ft</source>
        <translation> pies²</translation>
    </message>
</context>
<context>
    <name>MaterialsWoods</name>
    <message>
        <source>Western redcedar</source>
        <translation>Cedro rojo del Pacífico</translation>
    </message>
    <message>
        <source>Redwood</source>
        <translation>Secuoya roja</translation>
    </message>
    <message>
        <source>Treated Southern pine</source>
        <translation>Pino amarillo del sur tratado</translation>
    </message>
    <message>
        <source>Douglas-fir-larch</source>
        <translation>Abeto Douglas-alerce</translation>
    </message>
    <message>
        <source>Spruce-pine-fir</source>
        <translation>Pícea-pino-abeto</translation>
    </message>
    <message>
        <source>Eastern white pine</source>
        <translation>Pino blanco del este</translation>
    </message>
    <message>
        <source>White oak</source>
        <translation>Roble blanco</translation>
    </message>
</context>
</TS>
